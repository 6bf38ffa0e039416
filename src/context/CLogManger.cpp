#include "context/CLogManger.h"

#include "context/CLogThread.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Living.h"
#include "context/LogFile.h"

#include <QMutex>

#include <utility>

namespace {

thread_local LogItem entryOfThisThread;

/// Answers whether the kept object was missing and the offered one has taken its place.
template <typename Object>
bool replaceIfMissing(std::atomic<Object*>& kept, Object* offered)
{
    if (offered == kept || Living<Object>::contains(kept) || !Living<Object>::contains(offered))
        return false;
    kept = offered;
    return true;
}

} // namespace

CLogManger* CLogManger::getInstance()
{
    static auto* const instance = new CLogManger;
    instance->takeWhatIsMissingFromContext();
    return instance;
}

void CLogManger::takeWhatIsMissingFromContext()
{
    const GlobalData* context = CommonFun::getGlobalData();
    if (!context)
        return;

    // No other thread may queue an entry between the taking of the log thread and its being given the file.
    static QBasicMutex mutex;
    const QMutexLocker lock(&mutex);
    const bool newFile = replaceIfMissing(m_logFile, context->getLogFile());
    const bool newThread = replaceIfMissing(m_logThread, context->getLogThread());
    Living<CLogThread>::use(m_logThread, [&](CLogThread& thread) {
        // A thread without a file may be a new one that lies at the address of the one before.
        if ((newFile || newThread || !thread.logFile()) && logFile())
            thread.setLogFile(m_logFile);
    });
}

void CLogManger::setLevel(int level)
{
    entryOfThisThread.level = level;
}

void CLogManger::setOrigin(const QString& origin)
{
    entryOfThisThread.origin = origin;
}

CLogManger& CLogManger::operator<<(const char* piece)
{
    if (qstrcmp(piece, "\n") != 0)
        return *this << QString::fromUtf8(piece);

    addLog(entryOfThisThread.level, entryOfThisThread.origin, std::exchange(entryOfThisThread.message, {}));
    return *this;
}

CLogManger& CLogManger::operator<<(const QString& piece)
{
    entryOfThisThread.message += piece;
    return *this;
}

void CLogManger::addLog(int level, const QString& origin, const QString& message)
{
    Living<CLogThread>::use(m_logThread, [&](CLogThread& thread) { thread.addLog(level, origin, message); });
}

void CLogManger::clearLogFile()
{
    Living<LogFile>::use(m_logFile, [](LogFile& file) { file.recreate(); });
}

void CLogManger::flush()
{
    Living<LogFile>::use(m_logFile, [](LogFile& file) { file.flush(); });
}

LogFile* CLogManger::logFile() const
{
    LogFile* file = m_logFile;
    return Living<LogFile>::contains(file) ? file : nullptr;
}
