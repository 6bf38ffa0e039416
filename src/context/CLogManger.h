#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class CLogThread;
class LogFile;

/// Builds log entries and hands them to the log thread. VELMORA_LOG (context/Log.h) is the short way to use it.
///
/// Each thread builds an entry of its own: setLevel, setOrigin, the pieces, and then the C string "\n". An operation
/// whose log file or log thread is missing, or has been destroyed, does nothing.
class CLogManger : public QObject
{
    Q_OBJECT

public:
    /// The one builder, which is never destroyed. It takes the context's log file and log thread, gives the file to the
    /// thread, and keeps each for as long as it exists; only then does it ask the context again.
    static CLogManger* getInstance();

    /// Level and origin hold for the calling thread until it sets them again.
    void setLevel(int level);
    void setOrigin(const QString& origin);

    /// Exactly "\n" ends the entry; any other piece is appended, as UTF-8.
    CLogManger& operator<<(const char* piece);
    /// Never ends the entry.
    CLogManger& operator<<(const QString& piece);

    /// Queues a finished entry.
    void addLog(int level, const QString& origin, const QString& message);

    void clearLogFile();
    /// Flushes what the log thread has written; it does not wait for entries that are still queued.
    void flush();
    LogFile* logFile() const;

private:
    CLogManger() = default;

    void takeWhatIsMissingFromContext();

    std::atomic<LogFile*> m_logFile{nullptr};
    std::atomic<CLogThread*> m_logThread{nullptr};
};
