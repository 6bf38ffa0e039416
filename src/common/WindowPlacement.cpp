#include "common/CursorScreen.h"
#include "context/CommonFun.h"
#include "platform/ProcessWindows.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <limits>

using namespace std::chrono_literals;

namespace {

constexpr int kPixelsKeptOnScreen = 10;

constexpr int kSearchRetries = 1000;
constexpr auto kSearchPause = 10ms;
/// A window that has just got its title may not have its final size yet.
constexpr auto kSettlingTime = 400ms;

/// Worked out wide, since a window's length may be beyond an int, and clamped to one.
int keptOnScreen(int position, qint64 windowLength, int screenLength)
{
    using Limits = std::numeric_limits<int>;
    const qint64 kept = std::min<qint64>(std::max<qint64>(position, kPixelsKeptOnScreen - windowLength),
                                         screenLength - kPixelsKeptOnScreen);
    return int(std::clamp<qint64>(kept, Limits::min(), Limits::max()));
}

/// A QRect's width and height, which Qt counts in an int.
qint64 widthOf(const QRect& rect)
{
    return qint64(rect.right()) - rect.left() + 1;
}

qint64 heightOf(const QRect& rect)
{
    return qint64(rect.bottom()) - rect.top() + 1;
}

void centerWindow(QWindow& window)
{
    QScreen* screen = cursorScreen();
    const QRect area = screen->availableGeometry();
    window.setScreen(screen);
    window.setFramePosition(area.topLeft() +
                            QPoint(area.width() / 2 - window.width() / 2, area.height() / 2 - window.height() / 2));
}

QWindow* findWindowByTitle(const QString& title)
{
    for (QWindow* window : platform::topLevelWindows(QCoreApplication::applicationPid())) {
        if (window->title() == title)
            return window;
    }
    return nullptr;
}

/// Waits on timers, since a window of this process can only appear while the event loop runs.
void centerWhenFound(const std::function<QWindow*()>& find, std::chrono::milliseconds delay, int attempt = 0)
{
    QTimer::singleShot(attempt == 0 ? 0ms : kSearchPause, qApp, [=] {
        if (QWindow* window = find())
            QTimer::singleShot(delay, window, [window] { centerWindow(*window); });
        else if (attempt < kSearchRetries)
            centerWhenFound(find, delay, attempt + 1);
    });
}

} // namespace

QPoint CommonFun::keepOnScreen(const QPoint& position, const QRect& window)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    return {keptOnScreen(position.x(), widthOf(window), screen.width()),
            keptOnScreen(position.y(), heightOf(window), screen.height())};
}

void CommonFun::centerOnCursorScreen(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;

    const QRect area = cursorScreen()->availableGeometry();
    const QSize spare = (area.size() - widget->size()).expandedTo({0, 0});
    widget->move(area.x() + spare.width() / 2, area.y() + spare.height() / 2);
}

QWidget* CommonFun::topLevelWidget(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

void CommonFun::centerWindowByTitleLater(const QString& title)
{
    centerWhenFound([title] { return findWindowByTitle(title); }, kSettlingTime);
}

void CommonFun::centerProcessWindowLater(qint64 processId)
{
    centerWhenFound([processId] { return findProcessMainWindow(processId); }, 0ms);
}
