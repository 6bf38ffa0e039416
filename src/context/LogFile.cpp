#include "context/LogFile.h"

#include "context/Living.h"
#include "context/Log.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kBytesPerKilobyte = 1024;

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
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    const QString line = formatLogLine(time, levelName(level), origin, message);

    const QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_stream << line;
    if (m_file.size() - m_bytesAtLastRoll >= m_maxBytes)
        rollFile();
}

void LogFile::flush()
{
    const QMutexLocker lock(&m_mutex);
    if (m_file.isOpen())
        m_stream.flush();
}

void LogFile::close()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
}

void LogFile::reopen()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
    openFile();
}

void LogFile::recreate()
{
    const QMutexLocker lock(&m_mutex);
    closeFile();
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
    if (!m_file.open(QIODevice::Append | QIODevice::Text))
        return;
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
}

void LogFile::closeFile()
{
    m_stream.setDevice(nullptr); // Flushes.
    m_file.close();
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
