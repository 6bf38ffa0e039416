/*
 * Asks Qt for windows only when the id is this process's own.
 */
#include "platform/ProcessWindows.h"

#include <QGuiApplication>

QList<QWindow*> platform::topLevelWindows(qint64 processId)
{
    return processId == QCoreApplication::applicationPid() ? QGuiApplication::topLevelWindows() : QList<QWindow*>();
}
