#include "constants/StyleSheets.h"

#include "common/DpiScale.h"
#include "support/Testing.h"
#include "support/XvfbDisplay.h"

#include <QProcess>

namespace {

/// What a process without an application object took from the desktop at load (see SheetsAtLoad.cpp), with no display
/// and no DPI of its own unless the variables, NAME=VALUE, give one.
QStringList loadedWith(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_FONT_DPI"})
        environment.remove(name);
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(SHEETS_AT_LOAD, QStringList());
    EXPECT_TRUE(child.waitForFinished(-1));
    EXPECT_EQ(child.exitCode(), 0) << QString::fromUtf8(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(StyleSheets, MenusHaveTheirColoursAndLeaveThePaddingToTheCaller)
{
    EXPECT_EQ(MENU_ITEM_QSS.arg(20), "QMenu::item{color:#333333;height:30px; padding-left:20px;padding-right:20px;}");
    EXPECT_EQ(MENU_ITEM_SELECTED_QSS, "QMenu::item:selected{background: #e0e0e0;color:#333333;}");
    EXPECT_EQ(MENU_QSS, "QMenu{max-width:300px;border-radius:2px;background-color:#ffffff;border: 1px solid #e0e0e0;"
                        "padding-top:5px;font-size:12px;color:#333333;}");
}

// They were built before main(), with no application object, at the 96 DPI that the tests' environment sets.
TEST(StyleSheets, ScrollBarsAreCompleteAfterLoad)
{
    EXPECT_EQ(VERTICAL_SCROLLBAR_QSS.size(), 706);
    EXPECT_THAT(VERTICAL_SCROLLBAR_QSS.toStdString(), testing::ContainsRegex("#e0e0e0.*#999999.*#7c7c7c"));

    EXPECT_EQ(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS.size(), 709);
    EXPECT_THAT(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS.toStdString(),
                testing::ContainsRegex("12px.*#e0e0e0.*handle:vertical.background: transparent.*#7c7c7c"));
}

TEST(StyleSheets, ScrollBarsAreScaledToTheDesktopAtLoad)
{
    ASSERT_EQ(DpiScale::factor(), 1) << "the tests' environment sets 96 DPI";
    const QStringList unscaled{"0", "1", VERTICAL_SCROLLBAR_QSS, VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS};
    EXPECT_EQ(loadedWith({}), unscaled);
    EXPECT_EQ(loadedWith({"DISPLAY=unix:59321"}), unscaled) << "a display that does not exist";

    // The 3-pixel radii stay: 3.6 is truncated.
    const auto at120Dpi = [](QString sheet) {
        return sheet.replace("6px", "7px").replace("40px", "48px").replace("12px", "14px");
    };
    const QStringList scaled{"1", "1.2", at120Dpi(VERTICAL_SCROLLBAR_QSS),
                             at120Dpi(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS)};
    EXPECT_EQ(loadedWith({"QT_FONT_DPI=120"}), scaled);

    // An X display of 120 DPI that sets no Xft.dpi, as Qt's screen would find it.
    const XvfbDisplay display(120);
    if (display.name().isEmpty())
        GTEST_SKIP() << "Xvfb cannot run: " << display.failure();
    EXPECT_EQ(loadedWith({"DISPLAY=" + display.name()}), scaled);
}
