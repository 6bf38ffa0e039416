/*
 * Checks the scaling of numbers, sizes, style sheets, fonts and widget trees by one factor that
 * the whole process shares. The factor is the largest step not above DPI / 96, and the scaling
 * calls read it, so ScaledScreen sets 1.5 before a test and goes back to 1 after it. Plain numbers
 * are cut towards zero while sizes are rounded.
 */
#include "common/DpiScale.h"

#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <limits>
#include <thread>

namespace {

/// Runs at the factor 1.5.
class ScaledScreen : public testing::Test
{
protected:
    ScaledScreen() { DpiScale::refresh(144); }
    ~ScaledScreen() override { DpiScale::refresh(96); }
};

QWidget* addChild(QWidget* parent, const QString& name)
{
    auto* child = new QWidget(parent);
    child->setObjectName(name);
    child->setFixedSize(10, 20);
    return child;
}

} // namespace

// This program does not use the style sheets that take the factor at load.
TEST(DpiScale, FactorIsTakenOnFirstUseAndKeptUntilARefresh)
{
    // The test needs a process in which nothing has asked for the factor yet, and the variable has
    // to be set before the first call does.
    qputenv("QT_FONT_DPI", "144");
    // Off the application's thread the desktop is asked, and the variable is its answer.
    std::thread([] {
        EXPECT_FALSE(DpiScale::isScaled()) << "it does not take the factor";
        EXPECT_EQ(DpiScale::scale(10), 15);
        EXPECT_TRUE(DpiScale::isScaled());

        // The new value has no effect until refresh() replaces the factor already taken.
        qputenv("QT_FONT_DPI", "192");
        EXPECT_EQ(DpiScale::factor(), 1.5);
        DpiScale::refresh();
        EXPECT_EQ(DpiScale::factor(), 2);
    }).join();
}

TEST(DpiScale, NothingIsScaledAtTheStandardDpi)
{
    // At the factor 1 the sheet comes back untouched, and even its points stay points.
    EXPECT_EQ(DpiScale::scale(7), 7);
    EXPECT_EQ(DpiScale::scaleStyleSheet("font-size:9pt;width:1.5px"), "font-size:9pt;width:1.5px");
    EXPECT_FALSE(DpiScale::isScaled());
}

TEST_F(ScaledScreen, FactorIsTheLargestStepReached)
{
    // 115 / 96 is 1.198 and falls short of the step 1.2, while 116 / 96 is 1.208 and reaches it.
    // 960 / 96 would be 10 but stops at the top step, 4.
    const std::pair<int, double> cases[] = {{0, 1},     {96, 1},  {115, 1},   {116, 1.2}, {143, 1.2},
                                            {144, 1.5}, {192, 2}, {240, 2.5}, {288, 3},   {336, 3.5},
                                            {383, 3.5}, {384, 4}, {960, 4}};
    for (const auto& [dpi, factor] : cases) {
        DpiScale::refresh(dpi);
        EXPECT_EQ(DpiScale::factor(), factor) << dpi;
        EXPECT_EQ(DpiScale::isScaled(), factor > 1) << dpi;
    }

    // From 116 dpi on, the screen itself would give a factor above 1 and the next check would
    // fail.
    ASSERT_LT(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 116);
    DpiScale::refresh();
    EXPECT_EQ(DpiScale::factor(), 1);
}

TEST_F(ScaledScreen, NumbersAreTruncatedAndSizesRounded)
{
    // 9 x 1.5 = 13.5 is cut to 13, and 13 / 1.5 = 8.67 to 8, so unscale() need not give back the
    // number that was scaled.
    EXPECT_EQ(DpiScale::scale(9), 13);
    EXPECT_EQ(DpiScale::unscale(13), 8);
    EXPECT_EQ(DpiScale::scale(9.0), 13.5);
    EXPECT_EQ(DpiScale::scale(QPoint(3, -3)), QPoint(4, -4));
    EXPECT_EQ(DpiScale::scale(QMargins(1, 2, 3, 4)), QMargins(1, 3, 4, 6));
    // QWIDGETSIZE_MAX is Qt's value for a size without a limit and has to survive unscaled. A
    // rectangle keeps its position, and only its size grows.
    EXPECT_EQ(DpiScale::scale(QSize(9, QWIDGETSIZE_MAX)), QSize(14, QWIDGETSIZE_MAX));
    EXPECT_EQ(DpiScale::scale(QRect(5, 7, 9, 10)), QRect(5, 7, 14, 15));
}

TEST_F(ScaledScreen, ExtremeNumbersAreClampedToAnInt)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    DpiScale::refresh(384);
    // Four times this width lies below the smallest int, and converting such a number unclamped
    // would be undefined behaviour.
    EXPECT_EQ(DpiScale::scale(QSize(-1'000'000'000, 5)), QSize(kMin, 20));
    EXPECT_EQ(DpiScale::scale(QSize(kMin, -kMax)), QSize(kMin, kMin));
    EXPECT_EQ(DpiScale::scale(QRect(0, 0, 10, 10)), QRect(0, 0, 40, 40));
    EXPECT_EQ(DpiScale::scale(QSize(-3, 3)), QSize(-12, 12));
    EXPECT_EQ(DpiScale::scale(kMin), kMin);
    EXPECT_EQ(DpiScale::scale(QPoint(kMax, kMin)), QPoint(kMax, kMin));
    EXPECT_EQ(DpiScale::scaleStyleSheet("width:9999999999px"), "width:" + QString::number(kMax) + "px");
}

TEST_F(ScaledScreen, StyleSheetLengthsBecomeScaledPixels)
{
    // Points are scaled and cut first, then turned into pixels by 4 / 3: 9pt gives 13, then 17.33,
    // so 17px. The p has to be small, the second letter may be of either case. A closed url() is
    // skipped with its contents, even if a quoted ")" stands in it, but an unclosed one is treated
    // as ordinary text.
    const std::pair<const char*, const char*> cases[] = {
        {"a{border: 0px;width: 6px;margin: -3px 0 2px 0;}", "a{border: 0px;width: 9px;margin: -4px 0 3px 0;}"},
        {"font-size:9pt;width:2px", "font-size:17px;width:3px"},
        {"font-size:10pt", "font-size:10pt"},
        {"12PX 12Pt 12pX 12pT 12p width: 12", "12PX 12Pt 18px 24px 12p width: 12"},
        {"1.5px 10.5pt .7px", "2px 20px 1px"},
        {"url(icon_16px.png) 2px URL( \"a (1)_8px.png\" ) 2px", "url(icon_16px.png) 3px URL( \"a (1)_8px.png\" ) 3px"},
        {"url('a)_8px') 2px) 2px", "url('a)_8px') 3px) 3px"},
        {"url(\"a)_8px\" 2px", "url(\"a)_12px\" 3px"},
        {"2px url(a_8px 2px", "3px url(a_12px 3px"},
        {"1.5.7px 3.px", "1.8px 3.px"},
    };
    for (const auto& [sheet, scaled] : cases)
        EXPECT_EQ(DpiScale::scaleStyleSheet(sheet), scaled);
}

// Each of these would be searched to its end again and again, for many minutes.
TEST_F(ScaledScreen, HugeStyleSheetsAreScaledInOnePass)
{
    // With 262144 pieces, a search that starts over at each one would take some 69 billion steps.
    // The 2px at the end shows that the whole sheet was read.
    constexpr int kRepeats = 1 << 18;
    const std::pair<QString, QString> cases[] = {
        {"url(2px ", "url(3px "}, {"url(\"2px ", "url(\"3px "}, {"url(' ", "url(' "}, {"1", "1"}, {"1.", "1."},
        {"2px", "3px"},
    };
    for (const auto& [piece, scaled] : cases) {
        const QString sheet = piece.repeated(kRepeats) + " 2px";
        EXPECT_EQ(DpiScale::scaleStyleSheet(sheet), scaled.repeated(kRepeats) + " 3px") << piece;
    }
    const QString quoted = "url(\"" + QString(kRepeats, ')') + "\"";
    EXPECT_EQ(DpiScale::scaleStyleSheet(quoted + "2px"), quoted + "3px");
}

TEST_F(ScaledScreen, WidgetTreeIsScaledThroughNamedChildrenOnly)
{
    QWidget root;
    root.setMinimumSize(100, 50);
    root.setStyleSheet("padding:2px");
    auto* layout = new QVBoxLayout(&root);
    layout->setContentsMargins(2, 4, 6, 8);
    layout->setSpacing(5);
    const QWidget* nested = addChild(addChild(&root, "panel"), "button");
    QList<QWidget*> skipped;
    // Children with these names are left alone together with everything under them, although
    // "below" is a name that would be scaled elsewhere.
    for (const char* name : {"", "qt_viewport", "CChatView"}) {
        skipped << addChild(&root, name);
        skipped << addChild(skipped.last(), "below");
    }

    // The root has no name either and is scaled all the same, as the names matter for children
    // only.
    DpiScale::scaleWidget(&root);
    DpiScale::scaleWidget(nullptr);

    EXPECT_EQ(root.minimumSize(), QSize(150, 75));
    EXPECT_EQ(root.maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(root.styleSheet(), "padding:3px");
    EXPECT_EQ(layout->contentsMargins(), QMargins(3, 6, 9, 12));
    EXPECT_EQ(layout->spacing(), 7);
    EXPECT_EQ(nested->minimumSize(), QSize(15, 30));
    EXPECT_EQ(nested->maximumSize(), QSize(15, 30));
    for (const QWidget* widget : skipped)
        EXPECT_EQ(widget->maximumSize(), QSize(10, 20)) << widget->objectName();
}

TEST_F(ScaledScreen, WidgetFontIsScaledInPoints)
{
    QWidget widget;
    // 9 x 1.5 = 13.5 points are cut to 13.
    widget.setFont(QFont("DejaVu Sans", 9));
    CommonFun::scaleWidgetFont(&widget);
    CommonFun::scaleWidgetFont(nullptr);
    EXPECT_EQ(widget.font().pointSize(), 13);
}
