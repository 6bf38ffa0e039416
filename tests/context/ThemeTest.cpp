/*
 * Checks how CommonFun serves the theme held by the context, and how ThemeData derives bubble
 * borders, paddings and colours from text. The tests on the Theme fixture go through currentTheme
 * and updateTheme and compare the result with what context().getTheme() holds, while the
 * ThemeRecord ones work on values of their own. One test samples fields across the record from
 * several threads, to catch a theme read half old and half new.
 */
#include "records/ThemeData.h"
#include "support/ContextFixture.h"

#include <QColor>

#include <atomic>
#include <thread>

using Theme = ContextFixture;

namespace {

/// Fields from every part of the record: names, colours, pictures, bubbles and style sheets.
constexpr QString ThemeData::*kSomeFields[] = {&ThemeData::themeKey,
                                               &ThemeData::themeName,
                                               &ThemeData::mainColor,
                                               &ThemeData::color61,
                                               &ThemeData::previewImage,
                                               &ThemeData::iconAppNewHover,
                                               &ThemeData::leftBubbleBorderImage,
                                               &ThemeData::rightBubbleBorderWidth,
                                               &ThemeData::checkBoxStyle,
                                               &ThemeData::radioButtonDisabledStyle};

QStringList someFields(const ThemeData& theme)
{
    QStringList fields;
    for (const auto field : kSomeFields)
        fields.append(theme.*field);
    return fields;
}

/// The record with each of those fields changed.
ThemeData otherThan(ThemeData theme)
{
    // Prepending changes even an empty field, so the two records differ in each sampled field and
    // a mix of them equals neither list.
    for (const auto field : kSomeFields)
        (theme.*field).prepend("grey ");
    return theme;
}

} // namespace

TEST(NoContext, HasNoTheme)
{
    EXPECT_TRUE(CommonFun::currentTheme().isEmpty());
}

TEST_F(Theme, GreenOneIsInstalledOnFirstRequestAndOnlyThenCanBeUpdated)
{
    ThemeData grey;
    grey.themeKey = "ThemeGrey";
    // No theme is installed yet, so this update is dropped and the context stays empty.
    CommonFun::updateTheme(grey);
    EXPECT_TRUE(context().getTheme().isEmpty());

    // This request is what installs the green theme; from here on an update is accepted.
    const ThemeData green = CommonFun::currentTheme();
    EXPECT_EQ(context().getTheme().themeKey, "ThemeGreen");
    EXPECT_EQ(green.mainColor, "#34BB9C");
    EXPECT_EQ(green.iconAppNewHover, "Resources/NewThemes/ThemeGreen/icon_appNew_hover.png");
    EXPECT_EQ(green.leftBubbleBorderImage,
              "url(images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png) 22 3 3 9 fill stretch stretch");
    EXPECT_EQ(green.rightBubbleBorderWidth, "22px 9px 3px 3px");

    CommonFun::updateTheme(grey);
    EXPECT_EQ(CommonFun::currentTheme().themeKey, "ThemeGrey");
    // An update replaces the whole record: grey sets no mainColor, and green's does not show
    // through.
    EXPECT_EQ(CommonFun::currentTheme().mainColor, "");
}

TEST_F(Theme, OtherThreadsInstallAndReadOneThemeWholeWhileTheHostSetsItsOwn)
{
    constexpr int kRounds = 20000;
    const QStringList green = someFields(CommonFun::currentTheme());
    const ThemeData grey = otherThan(CommonFun::currentTheme());
    const QStringList greyFields = someFields(grey);

    std::atomic<bool> hostIsDone{false};
    std::atomic<int> torn{0};
    const auto view = [&] {
        while (!hostIsDone) {
            const QStringList seen = someFields(CommonFun::currentTheme());
            if (seen != green && seen != greyFields)
                ++torn;
        }
    };
    std::thread viewA(view);
    std::thread viewB(view);

    int overwritten = 0;
    for (int round = 0; round < kRounds; ++round) {
        context().setTheme({}); // The views install the built-in theme again.
        context().setTheme(grey);
        // A view that found the context empty may still be installing the built-in theme when grey
        // is set; that late install must not replace grey.
        if (someFields(context().getTheme()) != greyFields)
            ++overwritten;
    }
    // Has to come before the joins, since the views loop until it is set.
    hostIsDone = true;
    viewA.join();
    viewB.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(overwritten, 0) << "the built-in theme took the place of the host's";
}

TEST(ThemeRecord, BubbleImageNeedsFourSlicesBeforeItsLastDot)
{
    ThemeData theme;
    theme.setRightBubbleImage("v1.0/%2_1_2_3_4.png");
    // Three slices are too few, so the border image and widths of the call before stay.
    theme.setRightBubbleImage("5_6_7.png");
    EXPECT_EQ(theme.rightBubbleBorderImage, "url(v1.0/%2_1_2_3_4.png) 1 2 3 4 fill stretch stretch");
    EXPECT_EQ(theme.rightBubbleBorderWidth, "1px 2px 3px 4px");

    theme.setLeftBubbleImage("5_6_7_8");
    EXPECT_EQ(theme.leftBubbleBorderWidth, "5px 6px 7px 8px");
}

TEST(ThemeRecord, PaddingIsTheMarginLessTheBorderOrElseTheMarginItself)
{
    ThemeData theme;
    theme.setLeftBubbleImage("b_22_3_3_9.png");
    // Each side is margin less border: 24-22, 10-3, 12-3, and "auto" counts as 0, which gives 0-9
    // = -9.
    theme.setLeftBubbleMargin("24px 10px 12px auto");
    EXPECT_EQ(theme.leftBubblePadding, "2px 7px 9px -9px");

    // With two values instead of four nothing is subtracted, and the margin is taken as it stands.
    theme.setLeftBubbleMargin("4px 8px");
    EXPECT_EQ(theme.leftBubblePadding, "4px 8px");
    theme.setRightBubbleMargin("1px 2px 3px 4px");
    EXPECT_EQ(theme.rightBubblePadding, "1px 2px 3px 4px");
}

TEST(ThemeRecord, HexadecimalColoursAreRead)
{
    EXPECT_EQ(ThemeData::colorFromHex("34BB9C80"), QColor(52, 187, 156, 128));
    EXPECT_EQ(ThemeData::colorFromHex("34BB9C"), QColor(52, 187, 156));
    // Read in pairs: "-1" and "zz" are no hexadecimal numbers and give 0, "9C" gives 156, and the
    // last pair is the alpha.
    EXPECT_EQ(ThemeData::colorFromHex("-1zz9C-1"), QColor(0, 0, 156, 0));
    EXPECT_EQ(ThemeData::colorFromHex(""), QColor(Qt::black));
    EXPECT_EQ(CommonFun::hexToRgbText("#34BB9C"), "52,187,156");
    EXPECT_EQ(CommonFun::hexToRgbText("FFzzFF"), "255,0,255");
}
