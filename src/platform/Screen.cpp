#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

int getScreenLogicalDpi()
{
    const QScreen* screen = QCoreApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? qRound(screen->logicalDotsPerInchX()) : kStandardDpi;
}
