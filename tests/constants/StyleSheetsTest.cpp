#include "constants/StyleSheets.h"

#include "support/Testing.h"

TEST(StyleSheets, MenusHaveTheirColoursAndLeaveThePaddingToTheCaller)
{
    EXPECT_EQ(MENU_ITEM_QSS.arg(20), "QMenu::item{color:#333333;height:30px; padding-left:20px;padding-right:20px;}");
    EXPECT_EQ(MENU_ITEM_SELECTED_QSS, "QMenu::item:selected{background: #e0e0e0;color:#333333;}");
    EXPECT_EQ(MENU_QSS, "QMenu{max-width:300px;border-radius:2px;background-color:#ffffff;border: 1px solid #e0e0e0;"
                        "padding-top:5px;font-size:12px;color:#333333;}");
}

// They were built before main(), with neither an application object nor a screen.
TEST(StyleSheets, ScrollBarsAreCompleteAfterLoad)
{
    EXPECT_EQ(VERTICAL_SCROLLBAR_QSS.size(), 706);
    EXPECT_THAT(VERTICAL_SCROLLBAR_QSS.toStdString(), testing::ContainsRegex("#e0e0e0.*#999999.*#7c7c7c"));

    EXPECT_EQ(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS.size(), 709);
    EXPECT_THAT(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS.toStdString(),
                testing::ContainsRegex("12px.*#e0e0e0.*handle:vertical.background: transparent.*#7c7c7c"));
}
