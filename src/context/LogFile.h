#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QVector>

/// A rolling log file in UTF-8. When it is full it becomes path.1, older copies move up by one, and the oldest goes.
/// Any thread may use it. Nothing is reported: while the file is closed, or could not be opened, entries are dropped.
///
/// A write that fails, as on a full disk, costs only the entries that it held: the file is closed, and opened again at
/// the next entry, which follows an ERROR line that tells how many entries were lost since.
class LogFile
{
public:
    /// Opens the file for appending. Its folder must exist.
    explicit LogFile(const QString& path);
    ~LogFile();

    /// Appends one line with the current time, without flushing it: the log thread flushes when its queue has run empty
    /// and after an error. Text that is still buffered does not count towards the size limit.
    void write(int level, const QString& origin, const QString& message);
    void flush();
    void close();
    void reopen();
    /// Starts the file again, empty.
    void recreate();
    /// A log that cannot become path.1 is kept and appended to; the next try comes when it has grown by the limit
    /// again.
    void rollOver();

    /// 10 at first. With 0 a full log is deleted.
    void setMaxBackups(unsigned int count);
    /// In kilobytes; 10 MiB at first.
    void setMaxSize(qint64 kilobytes);

    /// Empty for a number that is no LogLevel.
    static QString levelName(int level);
    /// The path without its folders.
    QString fileName() const;
    bool isLevelEnabled(int level) const { return level >= kLevelThreshold; }

private:
    static constexpr int kLevelThreshold = 0;

    // These expect the mutex to be held.
    void openFile();
    void closeFile();
    /// Writes what is buffered; after a failure, closes the file and counts the entries that did not reach it whole.
    void writeBuffered();
    /// Writes the line that tells how many entries were lost. False, with the file closed, when that fails too.
    bool tellLoss();
    void rollFile();
    void shiftBackups();

    const QString m_path;
    QMutex m_mutex;
    QFile m_file;
    QByteArray m_buffered;    ///< Whole lines in UTF-8, not yet written.
    QVector<int> m_entryEnds; ///< Where in m_buffered each entry ends.
    bool m_isFaulty = false;  ///< A write failed, and the file is to be opened again at the next entry.
    qint64 m_lostEntries = 0; ///< Not yet told in the file.
    qint64 m_maxBytes = 10LL * 1024 * 1024;
    qint64 m_bytesAtLastRoll = 0; ///< Above 0 only after a roll-over that failed.
    unsigned int m_maxBackups = 10;
};

/// "[time][level][origin]: message" and a line feed.
QString formatLogLine(const QString& time, const QString& levelName, const QString& origin, const QString& message);
