#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

/// Adapts pixel values to the screen, by one factor for the whole process: 1, 1.2, 1.5, 2, 2.5, 3, 3.5 or 4. At the
/// factor 1 nothing is changed. All but refresh() and scaleWidget() may be called from any thread, and at load.
class DpiScale
{
public:
    /// 1 until the first refresh: there is no screen to ask while the library loads.
    static double factor();
    static bool isScaled();
    /// Takes the factor from the screen. Call it once the application object exists, and when the screen changes.
    static void refresh();
    /// Takes the largest factor that logicalDpi / 96 reaches.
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
