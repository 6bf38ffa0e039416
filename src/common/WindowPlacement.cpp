#include "common/CursorScreen.h"
#include "context/CommonFun.h"
#include "platform/ProcessWindows.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

using namespace std::chrono_literals;

namespace {

constexpr int kPixelsKeptOnScreen = 10;

constexpr int kSearchRetries = 1000;
constexpr auto kSearchPause = 10ms;
/// A window that has just got its title may not have its final size yet.
constexpr auto kSettlingTime = 400ms;

int keptOnScreen(int position, int windowLength, int screenLength)
{
    return qMin(qMax(position, kPixelsKeptOnScreen - windowLength), screenLength - kPixelsKeptOnScreen);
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
    return {keptOnScreen(position.x(), window.width(), screen.width()),
            keptOnScreen(position.y(), window.height(), screen.height())};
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
