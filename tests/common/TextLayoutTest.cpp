#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QFontMetrics>
#include <QWidget>

#include <limits>

namespace {

class PixelLayout : public testing::Test
{
protected:
    PixelLayout() { widget.setFont(font); }

    /// What fitTextToWidget gives for a widget that has room for so many letters a line.
    QString fitted(const QString& text, int letters, int maxLines)
    {
        widget.resize(letters * letter + letter / 2 + 5, 1);
        QString out;
        EXPECT_TRUE(CommonFun::fitTextToWidget(text, &widget, out, maxLines));
        return out;
    }

    const QFont font{"DejaVu Sans Mono", 20};
    const QFontMetrics metrics{font};
    const int letter = metrics.horizontalAdvance('a');
    QWidget widget;
};

} // namespace

TEST(UnitLayout, CutsCountIdeographsTwiceAndKeepPairs)
{
    EXPECT_EQ(CommonFun::getTextUnitCount("中a，"), 4);
    EXPECT_EQ(CommonFun::countTextUnits("中a，"), 4);
    EXPECT_EQ(CommonFun::truncateToUnits("一二三四", 5), "一二");
    EXPECT_EQ(CommonFun::truncateToUnits("一二", 1), "");
    EXPECT_EQ(CommonFun::elideToEightUnits("abcdefgh"), "abcdefgh");
    EXPECT_EQ(CommonFun::elideToEightUnits("一二三四五"), "一二三四...");
    EXPECT_EQ(CommonFun::elideToEightUnits("abcdefg😀"), "abcdefg...");
}

TEST(UnitLayout, LinesEndOnceTheyAreFull)
{
    EXPECT_EQ(CommonFun::wrapByUnits("abcdefgh", 4), "abcd\nefgh");
    EXPECT_EQ(CommonFun::wrapByUnits("abc中def😀g", 4), "abc中\ndef😀\ng");
    EXPECT_EQ(CommonFun::wrapByUnits("abc", 0), "abc");
}

TEST_F(PixelLayout, WrappingCutsAtTheLineLimit)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abcdefghij", 0, "abcd\nefgh\nij"},
        {"abcdefghij", 3, "abcd\nefgh\nij"},
        {"abcdefghij", 2, "abcd\nefg..."},
        {"ab\ncdefg", 0, "ab\ncdef\ng"},
        {"\nabc", 1, "..."},
        {"a😀\nb", 1, "a..."},
    };
    for (const auto& [text, maxLines, wrapped] : cases)
        EXPECT_EQ(CommonFun::wrapToWidth(text, 4 * letter, metrics, maxLines), wrapped);
    EXPECT_EQ(CommonFun::wrapToWidth("abc", letter - 1, metrics, 1), "abc");
}

TEST_F(PixelLayout, CountedWrappingCutsALineEarlier)
{
    int lines = 0;
    EXPECT_EQ(CommonFun::wrapToWidthCounted("abcdefghij", 4 * letter, metrics, lines), "abcd\nefgh\nij");
    EXPECT_EQ(lines, 3);
    lines = 2;
    EXPECT_EQ(CommonFun::wrapToWidthCounted("abcdefghij", 4 * letter, metrics, lines), "abc...");
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(CommonFun::wrapToWidthCounted("", 4 * letter, metrics, lines), "");
    EXPECT_EQ(lines, 1);
}

TEST_F(PixelLayout, WidgetGetsTheHeightOfItsLines)
{
    EXPECT_EQ(fitted("abc\ndefghijklm", 5, 3), "abcde\nfghij\nklm");
    EXPECT_EQ(widget.height(), 3 * metrics.height() + 3);
    EXPECT_EQ(fitted("abcdefghijklm", 5, 2), "abcde\nfghi...");
    EXPECT_EQ(widget.height(), 2 * metrics.height() + 3);
    EXPECT_EQ(fitted("a😀b", 0, 0), "a\n😀\nb");

    const QString paragraphs = "<p style='margin:10px'>a</p>\n<p>b</p>";
    EXPECT_EQ(fitted(paragraphs, 5, 1), paragraphs);
    EXPECT_EQ(widget.height(), 2 * metrics.height() + 10);
    fitted("<p style='width:3px;margin:10px'>a</p><p>b</p>", 5, 1);
    EXPECT_EQ(widget.height(), 2 * metrics.height());
}

// Measured whole, the text would be wider than Qt can count.
TEST_F(PixelLayout, HugeTextIsBrokenIntoLines)
{
    QFont large = font;
    large.setPixelSize(100);
    widget.setFont(large);
    widget.resize(5 * QFontMetrics(large).horizontalAdvance('W') + 5, 1);
    QString out;
    EXPECT_TRUE(CommonFun::fitTextToWidget(QString(1 << 20, 'W'), &widget, out, 0));
    const QStringList lines = out.split('\n');
    EXPECT_EQ(lines.size(), (1 << 20) / 4);
    EXPECT_EQ(lines.first(), "WWWW");

    QFont huge = font;
    huge.setPixelSize(10'000);
    const QFontMetrics hugeMetrics(huge);
    constexpr int kMax = std::numeric_limits<int>::max();
    const int perLine = kMax / hugeMetrics.horizontalAdvance('W');
    const QString text(perLine + 2, 'W');
    const QString wrapped = text.left(perLine) + "\nWW";
    EXPECT_EQ(CommonFun::wrapToWidth(text, kMax, hugeMetrics, 0), wrapped);
    int count = 0;
    EXPECT_EQ(CommonFun::wrapToWidthCounted(text, kMax, hugeMetrics, count), wrapped);
    EXPECT_EQ(count, 2);
}

TEST_F(PixelLayout, WidgetIsLeftAloneWhenTheTextFits)
{
    widget.resize(5 * letter, 7);
    QString out;
    EXPECT_FALSE(CommonFun::fitTextToWidget("ab\ncd", &widget, out, 0));
    EXPECT_EQ(out, "abcd");
    EXPECT_EQ(widget.height(), 7);

    EXPECT_FALSE(CommonFun::fitTextToWidget("ab\ncd", nullptr, out, 0));
    EXPECT_EQ(out, "ab\ncd");
}
