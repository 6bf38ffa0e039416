#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <limits>

namespace {

constexpr int kPatienceMs = 60'000;

QSize screenSize()
{
    return QGuiApplication::primaryScreen()->availableSize();
}

/// The position that centres something 200 by 100.
QPoint centred()
{
    return {screenSize().width() / 2 - 100, screenSize().height() / 2 - 50};
}

bool becomesCentred(const QWindow& window)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kPatienceMs);
    while (window.framePosition() != centred() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window.framePosition() == centred();
}

} // namespace

TEST(WindowPlacement, TenPixelsStayOnTheScreen)
{
    const QRect window(7, 7, 300, 200);
    EXPECT_EQ(CommonFun::keepOnScreen({-500, -500}, window), QPoint(-290, -190));
    EXPECT_EQ(CommonFun::keepOnScreen({-20, 20}, window), QPoint(-20, 20));
    EXPECT_EQ(CommonFun::keepOnScreen({9000, 9000}, window),
              QPoint(screenSize().width() - 10, screenSize().height() - 10));
}

TEST(WindowPlacement, WindowsAsWideAsAnIntCanCountStayInReach)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const QRect wide(QPoint(-(1 << 30), 0), QPoint(1 << 30, 99));
    EXPECT_EQ(CommonFun::keepOnScreen({kMin, 0}, wide), QPoint(10 - (1 << 30) - (1 << 30) - 1, 0));
    EXPECT_EQ(CommonFun::keepOnScreen({kMax, kMax}, wide),
              QPoint(screenSize().width() - 10, screenSize().height() - 10));
    EXPECT_EQ(CommonFun::keepOnScreen({kMin, kMin}, QRect(QPoint(kMin, kMin), QPoint(kMax, kMax))), QPoint(kMin, kMin));
    EXPECT_EQ(CommonFun::keepOnScreen({kMin, kMin}, QRect(0, 0, 300, 200)), QPoint(-290, -190));
}

TEST(WindowPlacement, WidgetIsCentredButNeverPushedOffTheScreen)
{
    QWidget widget;
    widget.resize(200, 100);
    CommonFun::centerOnCursorScreen(&widget);
    EXPECT_EQ(widget.pos(), centred());

    widget.resize(9000, 100);
    CommonFun::centerOnCursorScreen(&widget);
    EXPECT_EQ(widget.pos(), QPoint(0, centred().y()));

    CommonFun::centerOnCursorScreen(qApp);
    CommonFun::centerOnCursorScreen(nullptr);
}

TEST(WindowPlacement, TopLevelWidgetLiesBeyondADialog)
{
    QWidget root;
    EXPECT_EQ(CommonFun::topLevelWidget(new QWidget(new QWidget(&root, Qt::Dialog))), &root);
    EXPECT_EQ(CommonFun::topLevelWidget(&root), &root);
    EXPECT_EQ(CommonFun::topLevelWidget(nullptr), nullptr);
}

TEST(WindowPlacement, WindowThatGetsItsTitleLaterIsCentred)
{
    QWindow other;
    QWindow window;
    other.setGeometry(1, 2, 200, 100);
    window.setGeometry(1, 2, 200, 100);

    CommonFun::centerWindowByTitleLater("Meeting");
    QCoreApplication::processEvents();
    window.setTitle("Meeting");

    EXPECT_TRUE(becomesCentred(window));
    EXPECT_EQ(other.position(), QPoint(1, 2));
}

TEST(WindowPlacement, MainWindowThatIsShownLaterIsCentred)
{
    QWindow window;
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(1, 2, 200, 100);

    CommonFun::centerProcessWindowLater(QCoreApplication::applicationPid());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.position(), QPoint(1, 2));
    window.show();

    EXPECT_TRUE(becomesCentred(window));
}
