// Holds the lock that Qt's settings take on a file, as another process that saves the file does:
//
//     hold_settings_lock PATH MILLISECONDS
//
// It prints "held" once it holds PATH.lock, lets go of it after the time, and ends.
#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QLockFile lock(arguments.at(1) + ".lock");
    if (!lock.lock())
        return EXIT_FAILURE;
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(arguments.at(2).toULong());
    lock.unlock();
    return EXIT_SUCCESS;
}
