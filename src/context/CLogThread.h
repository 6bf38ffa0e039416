#pragma once

#include "context/Log.h"

#include <QMutex>
#include <QQueue>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <optional>

class LogFile;

/// One finished log entry.
struct LogItem
{
    int level = LogLevel::Debug;
    QString origin;  ///< The source file's name, ":" and the line.
    QString message; ///< Without a final line feed.
};

/// The thread that writes queued entries to the log file, in their order. It flushes the file whenever its queue has
/// run empty and at once after an ERROR or FATAL entry: a burst goes to disk in blocks, and what was logged before the
/// process crashed or was killed is there. It pauses 10 ms after every 100 entries, so that a burst does not take the
/// machine, but not while an ERROR or FATAL entry waits: that entry and all before it are written as fast as they can
/// be. Stopped, it writes what is queued, then flushes and ends, so that a host that ends normally finds all it
/// logged in the file. The host owns and starts it; any thread may call its operations.
class CLogThread : public QThread
{
    Q_OBJECT

public:
    CLogThread();
    /// Stops the thread and waits until it has written what is queued.
    ~CLogThread() override;

    void addLog(int level, const QString& origin, const QString& message);
    void addLog(const LogItem& item);

    /// The file stays the host's. Entries whose turn comes while there is none are dropped.
    void setLogFile(LogFile* file);
    LogFile* logFile() const;

    /// Asks the thread to end for good, and returns at once. The thread first writes what is queued, without pauses,
    /// and what is logged meanwhile until it finds the queue empty; then it flushes the file and ends. Entries queued
    /// after that are not written, and starting the thread again does nothing.
    void stop();

    /// True while the writer waits for the next entry with nothing queued: every entry before has been written to the
    /// file and flushed (or dropped, while there was no file). False before the thread runs and once it has stopped.
    bool isIdle() const;

protected:
    void run() override;

private:
    /// Waits for an entry; nothing once the thread is stopped and its queue is empty.
    std::optional<LogItem> takeNext();
    bool hasNothingQueued() const;
    /// Whether an ERROR or FATAL entry waits or the thread is stopped: the writer takes no pause then.
    bool isInAHurry() const;
    bool hasEnded() const;

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QQueue<LogItem> m_queue;
    LogFile* m_logFile = nullptr;
    bool m_stopped = false;
    bool m_writerWaits = false;
    bool m_ended = false;   ///< The writer loop has run and ended.
    int m_urgentQueued = 0; ///< ERROR and FATAL entries in the queue.
};
