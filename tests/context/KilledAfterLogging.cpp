// Logs as a host does, waits until the log thread has nothing left to write, and kills itself: what the process still
// holds in its own buffers is lost then.
//
//     killed_after_logging PATH LEVEL COUNT
#include "context/CLogThread.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Log.h"
#include "context/LogFile.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString path = application.arguments().at(1);
    const int level = application.arguments().at(2).toInt();
    const int count = application.arguments().at(3).toInt();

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
    while (!logThread.isIdle())
        QThread::msleep(1);
    std::raise(SIGKILL);
}
