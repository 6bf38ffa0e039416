#include "context/CLogThread.h"

#include "context/Living.h"
#include "context/LogFile.h"

#include <atomic>

namespace {

constexpr quint64 kEntriesBetweenPauses = 100;
constexpr unsigned long kPauseMs = 10;

/// Bounds the share of the machine that a burst of entries takes. All writers count together.
void pauseNowAndThen()
{
    static std::atomic<quint64> entries{0};
    if (++entries % kEntriesBetweenPauses == 0)
        QThread::msleep(kPauseMs);
}

bool isUrgent(const LogItem& item)
{
    return item.level >= LogLevel::Error;
}

} // namespace

CLogThread::CLogThread()
{
    Living<CLogThread>::add(this);
}

CLogThread::~CLogThread()
{
    Living<CLogThread>::remove(this);
    stop();
    wait();
}

void CLogThread::addLog(int level, const QString& origin, const QString& message)
{
    addLog({level, origin, message});
}

void CLogThread::addLog(const LogItem& item)
{
    const QMutexLocker lock(&m_mutex);
    m_queue.enqueue(item);
    if (isUrgent(item))
        ++m_urgentQueued;
    m_changed.wakeAll();
}

void CLogThread::setLogFile(LogFile* file)
{
    const QMutexLocker lock(&m_mutex);
    m_logFile = file;
}

LogFile* CLogThread::logFile() const
{
    const QMutexLocker lock(&m_mutex);
    return m_logFile;
}

void CLogThread::stop()
{
    const QMutexLocker lock(&m_mutex);
    m_stopped = true;
    m_changed.wakeAll();
}

bool CLogThread::isIdle() const
{
    const QMutexLocker lock(&m_mutex);
    return m_writerWaits && m_queue.isEmpty();
}

void CLogThread::run()
{
    if (hasEnded())
        return;
    while (const std::optional<LogItem> item = takeNext()) {
        Living<LogFile>::use(logFile(), [&](LogFile& file) {
            file.write(item->level, item->origin, item->message);
            // A burst goes to disk in blocks, but what was logged last before a crash, or an error, is not lost.
            if (item->level >= LogLevel::Error || hasNothingQueued())
                file.flush();
        });
        if (!isInAHurry())
            pauseNowAndThen();
    }
    const QMutexLocker lock(&m_mutex);
    m_ended = true;
}

bool CLogThread::hasNothingQueued() const
{
    const QMutexLocker lock(&m_mutex);
    return m_queue.isEmpty();
}

bool CLogThread::isInAHurry() const
{
    const QMutexLocker lock(&m_mutex);
    return m_urgentQueued > 0 || m_stopped;
}

bool CLogThread::hasEnded() const
{
    const QMutexLocker lock(&m_mutex);
    return m_ended;
}

std::optional<LogItem> CLogThread::takeNext()
{
    const QMutexLocker lock(&m_mutex);
    m_writerWaits = true;
    while (m_queue.isEmpty() && !m_stopped)
        m_changed.wait(&m_mutex);
    m_writerWaits = false;
    if (m_queue.isEmpty())
        return std::nullopt; // Stopped, and all is written.
    const LogItem item = m_queue.dequeue();
    if (isUrgent(item))
        --m_urgentQueued;
    return item;
}
