#pragma once

#include <QByteArray>

#include <optional>

/// The DPI at which nothing is scaled.
inline constexpr int kStandardDpi = 96;

/// The horizontal logical DPI that the desktop gives, as Qt takes it. On the thread of a QGuiApplication that has a
/// screen, Qt's own answer for the primary screen. Elsewhere, and at load, what Qt's screen on X would answer:
/// QT_FONT_DPI when it is a positive number, else the Xft.dpi resource of the X display that DISPLAY names, else that
/// display's screen's width in pixels against its width in millimetres, rounded; kStandardDpi without a display.
/// Without DISPLAY no connection is tried; a display that does not exist fails at once. Any thread.
int getScreenLogicalDpi();

namespace platform {

/// The DPI that an X resource list, one "name:\tvalue" a line, sets in Xft.dpi, read as Qt reads it: the last number
/// given, rounded to a whole one, when that is positive. So "144.0" is 144 and "120.5" is 121.
std::optional<int> xftDpi(const QByteArray& resources);

} // namespace platform
