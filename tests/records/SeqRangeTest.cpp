/*
 * Checks how ranges of sequence numbers are read, written, judged empty and expanded, with
 * malformed text and the limits of qint64 among the cases.
 */
#include "records/SeqRange.h"

#include "support/Testing.h"

#include <limits>

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest finds this overload by the argument's type and prints ranges as text in its failure
// messages.
void PrintTo(const SeqRange& range, std::ostream* out)
{
    *out << range.toString();
}

TEST(SeqRange, MalformedTextGivesTheZeroRange)
{
    EXPECT_EQ(SeqRange(QString(" 12 - 15 ")), SeqRange(12, 15));
    EXPECT_EQ(SeqRange(QString("7")), SeqRange(7));
    // "-7" is not read as a negative number, and the last text exceeds qint64.
    for (const QString text : {"7-", "-7", "1-2-3", "a-3", "", "99999999999999999999"})
        EXPECT_EQ(SeqRange(text), SeqRange()) << text;
}

TEST(SeqRange, ListHasOneRangeForEachPiece)
{
    EXPECT_THAT(SeqRange::parseList(""), IsEmpty());
    // The empty piece between the commas yields a zero range and is not skipped.
    EXPECT_THAT(SeqRange::parseList("1-3,,5"), ElementsAre(SeqRange(1, 3), SeqRange(), SeqRange(5)));
    EXPECT_EQ(SeqRange::formatList({{1, 3}, {5, 5}, {5, 3}}), "1-3,5,5-3");
    EXPECT_FALSE(SeqRange::formatList({}).isNull());
}

TEST(SeqRange, IsEmptyWhenItEndsAtZeroOrBeforeItBegins)
{
    // An end of 0 makes a range empty even when it begins below; -3 to -1 is not empty.
    EXPECT_TRUE(SeqRange(-3, 0).isEmpty());
    EXPECT_TRUE(SeqRange(5, 3).isEmpty());
    EXPECT_FALSE(SeqRange(1, 1).isEmpty());
    EXPECT_FALSE(SeqRange(-3, -1).isEmpty());
}

TEST(SeqRange, NumberListNeitherOverflowsNorGrowsWithoutBound)
{
    using Limits = std::numeric_limits<qint64>;
    // The end is the largest qint64, so a counter that steps past it would overflow.
    EXPECT_THAT(SeqRange(Limits::max() - 1, Limits::max()).toNumberList(),
                ElementsAre("9223372036854775806", "9223372036854775807"));
    EXPECT_EQ(SeqRange(1, 1'000'000).toNumberList().size(), 1'000'000);
    // 0 to 1,000,000 is one number more than the longest list produced above, and gives none at
    // all. The widest range has more numbers than a qint64 can count.
    for (const SeqRange range : {SeqRange(5, 3), SeqRange(0, 1'000'000), SeqRange(Limits::min(), Limits::max())})
        EXPECT_TRUE(range.toNumberList().isEmpty()) << range.toString();
}
