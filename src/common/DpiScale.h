#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

/// Adapts pixel values to the screen, by one factor for the whole process: 1, 1.2, 1.5, 2, 2.5, 3, 3.5 or 4. At the
/// factor 1 nothing is changed. All but scaleWidget() may be called from any thread, and at load.
class DpiScale
{
public:
    /// Taken from the desktop's logical DPI (getScreenLogicalDpi) on the first call and then kept. In the library that
    /// call comes while it loads, when the scroll-bar style sheets are built.
    static double factor();
    /// Whether the factor kept is above 1. It never takes the factor: before the first, it answers false.
    static bool isScaled();
    /// Takes the factor from the desktop again, and keeps it in place of the last: for when the screen has changed.
    static void refresh();
    /// Keeps the largest factor that logicalDpi / 96 reaches.
    static void refresh(int logicalDpi);

    static double scale(double value);

    // These truncate toward zero.
    static int scale(int value);
    static int unscale(int value);
    static QPoint scale(const QPoint& point);
    static QMargins scale(const QMargins& margins);

    /// Rounds to the nearest. A dimension of QWIDGETSIZE_MAX or more means "unlimited" and stays.
    static QSize scale(const QSize& size);
    /// Scales the size; the top-left corner stays.
    static QRect scale(const QRect& rect);

    /// Turns each length in "px" or "pt" outside url(...) into whole scaled pixels. A sheet without any "px" is left
    /// alone, and so is a unit with a capital P.
    static QString scaleStyleSheet(const QString& styleSheet);

    /// Scales a widget's own layout, size limits and style sheet, then its children. A child that has no name, whose
    /// name begins with "qt_" or is "CChatView" is skipped with all below it. A second call scales again.
    static void scaleWidget(QWidget* widget);
};
