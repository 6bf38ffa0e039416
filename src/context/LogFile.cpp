#include "context/LogFile.h"

#include "context/Living.h"
#include "context/Log.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kBytesPerKilobyte = 1024;
/// How much a burst of entries collects before it is written.
constexpr int kBlockBytes = 16 * 1024;

QString currentTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

QString backupPath(const QString& path, unsigned int number)
{
    return path + '.' + QString::number(number);
}

/// Moves a file to a name that nothing holds. Another process that logs into the same file may roll it at the same
/// moment: a copy of a log, or a move over a backup that it has just made, would lose entries, so a taken name leaves
/// the file where it is.
void moveUnlessTaken(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0 ||
        (errno != EINVAL && errno != ENOSYS))
        return;
    // A file system that cannot refuse to replace in a rename: a second name, then the first goes.
    if (::link(source.constData(), target.constData()) == 0)
        ::unlink(source.constData());
}

/// Also for a file that is empty or cannot be read, where nothing is to be ended.
bool endsWithALineFeed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return true;
    char last = 0;
    return !file.getChar(&last) || last == '\n';
}

} // namespace

QString formatLogLine(const QString& time, const QString& levelName, const QString& origin, const QString& message)
{
    return QStringLiteral("[%1][%2][%3]: %4\n").arg(time, levelName, origin, message);
}

LogFile::LogFile(const QString& path) : m_path(path), m_file(path)
{
    openFile();
    Living<LogFile>::add(this);
}

LogFile::~LogFile()
{
    Living<LogFile>::remove(this);
    close();
}

void LogFile::write(int level, const QString& origin, const QString& message)
{
    if (!isLevelEnabled(level))
        return;
    const QByteArray line = formatLogLine(currentTime(), levelName(level), origin, message).toUtf8();

    const QMutexLocker lock(&m_mutex);
    if (m_isFaulty && !m_file.isOpen())
        openFile(); // The fault may have passed.
    if (m_file.isOpen())
        m_isFaulty = false;
    if (!m_file.isOpen()) {
        if (m_isFaulty)
            ++m_lostEntries;
        return;
    }
    if (m_lostEntries > 0 && !tellLoss()) {
        ++m_lostEntries;
        return;
    }
    m_buffered += line;
    m_entryEnds.append(m_buffered.size());
    if (m_buffered.size() >= kBlockBytes)
        writeBuffered();
    if (m_file.isOpen() && m_file.size() - m_bytesAtLastRoll >= m_maxBytes)
        rollFile();
}

void LogFile::flush()
{
    const QMutexLocker lock(&m_mutex);
    writeBuffered();
}

// Once the host closes the file it stays closed until the host opens it again, faults or not.

void LogFile::close()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
    m_isFaulty = false;
}

void LogFile::reopen()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
    m_isFaulty = false;
    openFile();
}

void LogFile::recreate()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
    m_isFaulty = false;
    QFile::remove(m_path);
    openFile();
}

void LogFile::rollOver()
{
    const QMutexLocker lock(&m_mutex);
    rollFile();
}

void LogFile::setMaxBackups(unsigned int count)
{
    const QMutexLocker lock(&m_mutex);
    m_maxBackups = count;
}

void LogFile::setMaxSize(qint64 kilobytes)
{
    const QMutexLocker lock(&m_mutex);
    m_maxBytes = kilobytes * kBytesPerKilobyte;
}

QString LogFile::levelName(int level)
{
    // Not the LOG_LEVEL_ constants: the log thread may still be writing when those are destroyed.
    static constexpr const char* kNames[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    return level >= LogLevel::Trace && level <= LogLevel::Fatal ? kNames[level - LogLevel::Trace] : "";
}

QString LogFile::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void LogFile::openFile()
{
    m_bytesAtLastRoll = 0;
    // Unbuffered, so that a write that fails is known at once, with how much of it reached the file.
    m_file.open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
}

void LogFile::closeFile()
{
    writeBuffered();
    m_file.close();
}

void LogFile::writeBuffered()
{
    if (m_buffered.isEmpty() || !m_file.isOpen())
        return;
    const qint64 written = m_file.write(m_buffered);
    if (written != m_buffered.size()) {
        m_lostEntries += m_entryEnds.end() - std::upper_bound(m_entryEnds.begin(), m_entryEnds.end(), written);
        m_isFaulty = true;
        m_file.close();
    }
    m_buffered.clear();
    m_entryEnds.clear();
}

bool LogFile::tellLoss()
{
    const QString loss = QString::number(m_lostEntries) + " log entries were lost: the log file could not be written";
    QByteArray notice = formatLogLine(currentTime(), levelName(LogLevel::Error), "LogFile", loss).toUtf8();
    if (!endsWithALineFeed(m_path))
        notice.prepend('\n'); // After a write that stopped inside a line.
    if (m_file.write(notice) != notice.size()) {
        m_isFaulty = true;
        m_file.close();
        return false;
    }
    m_lostEntries = 0;
    return true;
}

void LogFile::rollFile()
{
    closeFile();
    if (m_maxBackups == 0) {
        QFile::remove(m_path);
    } else {
        shiftBackups();
        moveUnlessTaken(m_path, backupPath(m_path, 1));
    }
    openFile();
    // Every try pushes out the oldest copy, so a log that could not be moved must not be tried after each entry.
    m_bytesAtLastRoll = m_file.size();
}

void LogFile::shiftBackups()
{
    QFile::remove(backupPath(m_path, m_maxBackups));
    for (unsigned int number = m_maxBackups; number > 1; --number)
        moveUnlessTaken(backupPath(m_path, number - 1), backupPath(m_path, number));
}
