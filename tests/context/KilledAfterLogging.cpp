// Logs as a host does and ends in one of three ways:
//
//     killed_after_logging PATH LEVEL COUNT [ENDING]
//
// "idle" (the default): waits until the log thread has nothing left to write and kills itself, so that what the
// process still holds in its own buffers is lost. "error": logs one ERROR entry more and kills itself as soon as the
// log thread is idle, or after kErrorWaitMs at the latest. "end": returns from main at once, as the example host does.
#include "context/CLogThread.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Log.h"
#include "context/LogFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

namespace {

/// Less than the pauses that the writer takes after every hundred entries would add up to for the bursts that the
/// tests log, and far more than writing them takes.
constexpr qint64 kErrorWaitMs = 4000;

void awaitIdle(const CLogThread& thread, qint64 timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!thread.isIdle() && !timer.hasExpired(timeoutMs))
        QThread::msleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString path = arguments.at(1);
    const int level = arguments.at(2).toInt();
    const int count = arguments.at(3).toInt();
    const QString ending = arguments.value(4, "idle");

    LogFile logFile(path);
    CLogThread logThread;
    logThread.setLogFile(&logFile);
    logThread.start();
    GlobalData context;
    context.setLogFile(&logFile);
    context.setLogThread(&logThread);
    CommonFun::setGlobalData(&context);

    for (int number = 0; number < count; ++number)
        LogLine(level, "child") << number;

    if (ending == "end") {
        CommonFun::setGlobalData(nullptr);
        return 0;
    }
    if (ending == "error") {
        LogLine(LogLevel::Error, "child") << "last";
        awaitIdle(logThread, kErrorWaitMs);
    } else {
        awaitIdle(logThread, -1);
    }
    std::raise(SIGKILL);
}
