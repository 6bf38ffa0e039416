#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

/// The screen under the mouse cursor; the primary one when the cursor is on none.
inline QScreen* cursorScreen()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}
