#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QDateTime>

#include <limits>

namespace {

QDateTime at(const QString& time)
{
    return QDateTime::fromString(time, Qt::ISODateWithMs);
}

QString msecsOf(const QString& time)
{
    return QString::number(at(time).toMSecsSinceEpoch());
}

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = kKilobyte * 1024;
constexpr qint64 kGigabyte = kMegabyte * 1024;

} // namespace

TEST(TimeText, EachViewNamesTheDayInItsOwnWay)
{
    const QDateTime now = at("2024-03-10 12:00:00");
    const struct
    {
        const char *time, *message, *chatList, *session, *msecs;
    } cases[] = {
        {"2024-03-10 08:05:00", "lgToday 08:05", "08:05", "08:05", "08:05"},
        {"2024-03-09 23:59:59.999", "yesterday 23:59", "yesterday", "yesterday 23:59", "yesterday23:59"},
        {"2024-03-08 13:00:00", "thedaybeforeyesterday 13:00", "thedaybeforeyesterday", "thedaybeforeyesterday 13:00",
         "thedaybeforeyesterday13:00"},
        {"2024-03-07 13:00:00", "03-07 13:00", "03-07", "03-07 13:00", "03-07 13:00"},
        {"2024-03-11 09:00:00", "明天 09:00", "09:00", "09:00", "03-11 09:00"},
        {"2024-03-12 09:00:00", "03-12 09:00", "09:00", "09:00", "03-12 09:00"},
        {"2023-12-31 09:00:00", "2023-12-31 09:00", "2023-12-31", "2023-12-31 09:00", "2023-12-31 09:00"},
        {"2025-01-01 09:00:00", "2025-01-01 09:00", "2025-01-01", "2025-01-01 09:00", "2025-01-01 09:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFun::formatMessageTime(c.time, now), c.message);
        EXPECT_EQ(CommonFun::formatChatListTime(c.time, now), c.chatList);
        EXPECT_EQ(CommonFun::formatSessionTime(c.time, now), c.session);
        EXPECT_EQ(CommonFun::formatMsecsTime(msecsOf(c.time), now), c.msecs);
    }
    EXPECT_EQ(CommonFun::formatMessageTime("soon"), " ");
    EXPECT_EQ(CommonFun::formatChatListTime("soon"), "");
}

TEST(TimeText, RelativeTimeFollowsTheClockFaceAndNeverLiesAhead)
{
    const struct
    {
        const char *time, *now, *text;
    } cases[] = {
        {"2024-03-10 12:30:10", "2024-03-10 12:30:50", "1分钟前"},
        {"2024-03-10 12:05:00", "2024-03-10 12:30:00", "25分钟前"},
        {"2024-03-10 11:31:00", "2024-03-10 12:30:00", "59分钟前"},
        {"2024-03-10 11:30:00", "2024-03-10 12:30:00", "1小时前"},
        {"2024-03-10 10:59:00", "2024-03-10 12:00:00", "2小时前"},
        {"2024-03-09 23:50:00", "2024-03-10 00:10:00", "1小时前"},
        {"2024-03-09 12:50:00", "2024-03-10 12:10:00", "yesterday"},
        {"2024-03-08 23:00:00", "2024-03-10 00:10:00", "thedaybeforeyesterday"},
        {"2023-12-30 12:00:00", "2024-01-02 12:00:00", "3天前"},
        {"2023-01-01 12:00:00", "2024-12-31 12:00:00", "1年前"},
        {"2024-03-10 13:00:00", "2024-03-10 12:00:00", "1分钟前"},
        {"2026-01-01 00:00:00", "2024-03-10 12:00:00", "1分钟前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFun::formatRelativeTime(msecsOf(c.time), at(c.now)), c.text) << c.time;
    EXPECT_EQ(CommonFun::formatRelativeTime("9223372036854775807"), "1分钟前");
}

TEST(TimeText, RangeRepeatsTheDateOnlyForALaterDay)
{
    const QString start = "2024-03-10 08:05:30.250";
    EXPECT_EQ(CommonFun::formatDbTimeToMinute(start), "2024-03-10 08:05");
    EXPECT_EQ(CommonFun::formatTimeRange(start, "-1"), "2024-03-10 08:05");
    EXPECT_EQ(CommonFun::formatTimeRange(start, "2024-03-10 19:00:00"), "2024-03-10 08:05-19:00");
    EXPECT_EQ(CommonFun::formatTimeRange(start, "2024-03-11 01:00:00"), "2024-03-10 08:05-03-11 01:00");
}

TEST(TimeText, DurationsAsAClockAndInWords)
{
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {0, "00:00", ""},
        {65, "01:05", "1分5秒"},
        {3660, "01:01:00", "1小时1分钟"},
        {3725, "01:02:05", "1小时2分5秒"},
        {360000, "100:00:00", "100小时"},
    };
    for (const auto& [seconds, clock, words] : cases) {
        EXPECT_EQ(CommonFun::formatSecondsAsClock(seconds), clock);
        EXPECT_EQ(CommonFun::formatDuration(seconds), words);
    }
}

TEST(TimeText, ComparisonsCountDaysAndWholeSeconds)
{
    const QDateTime noon = at("2024-03-10 12:00:00.100");
    EXPECT_TRUE(CommonFun::isDateNotAfter(noon.date(), noon.date(), false));
    EXPECT_FALSE(CommonFun::isDateNotAfter(noon.date(), noon.date(), true));
    EXPECT_TRUE(CommonFun::isDateNotAfter(noon.date(), QDate(2023, 12, 31), true));
    EXPECT_TRUE(CommonFun::isDateTimeNotAfter(noon, at("2024-03-10 12:00:00.900")));
    EXPECT_TRUE(CommonFun::isDateTimeNotAfter(noon, at("2024-03-09 23:00:00")));
    EXPECT_FALSE(CommonFun::isDateTimeNotAfter(noon, at("2024-03-10 12:00:01")));
}

TEST(SizeText, SizesHaveThreeDigitsAndNoExponent)
{
    const std::pair<qint64, const char*> cases[] = {
        {1023, "1023B"},
        {1536, "1.5KB"},
        {998 * kKilobyte, "998KB"},
        {999 * kKilobyte, "1MB"},
        {12'345'678, "11.8MB"},
        {999 * kMegabyte, "1GB"},
        {999 * kGigabyte, "999GB"},
        {1999 * kGigabyte / 2, "1000GB"},
        {2048 * kGigabyte, "2048GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(CommonFun::formatByteSize(bytes), text);
}

TEST(SizeText, SpeedsAreCappedAndNeedSomeTime)
{
    EXPECT_EQ(CommonFun::formatBytesPerSecond(3072, 2), "1.5KB/s");
    EXPECT_EQ(CommonFun::formatBytesPerSecond(3072, 0), "");
    EXPECT_EQ(CommonFun::computeTransferSpeed(0, 500, kMegabyte), 0);
    EXPECT_EQ(CommonFun::formatTransferSpeed(7, 7, kMegabyte), "0B/S");
    EXPECT_EQ(CommonFun::formatTransferSpeed(1, 1001, 1536), "1.5KB/S");
    EXPECT_EQ(CommonFun::formatTransferSpeed(1, 501, kMegabyte), "2.0MB/S");
    EXPECT_EQ(CommonFun::formatTransferSpeed(1, 2, 100 * kMegabyte), "15.0MB/S");
}

TEST(SizeText, SpeedsAtTheLimitsKeepTheirSign)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    EXPECT_EQ(CommonFun::computeTransferSpeed(1, 2, kMax), 15 * kMegabyte);
    EXPECT_EQ(CommonFun::computeTransferSpeed(kMin, kMax, 1), 0);
    EXPECT_EQ(CommonFun::computeTransferSpeed(kMin, kMax, kMax), 499);
    EXPECT_EQ(CommonFun::computeTransferSpeed(1, 2, kMin), kMin);
    EXPECT_EQ(CommonFun::formatTransferSpeed(kMin, kMax, kMax), "499B/S");
}
