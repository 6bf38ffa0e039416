#include "common/Stamps.h"

#include "support/Testing.h"

#include <ctime>

TEST(StampForms, AnHourThatTheLocalClockSkipsConverts)
{
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    EXPECT_EQ(stampWithMsecs("2024-03-31 02:30:00"), "2024-03-31 02:30:00.000");
    EXPECT_EQ(stampWithoutMsecs("2024-03-31 02:30:00.999"), "2024-03-31 02:30:00");
}

TEST(StampForms, AnythingButAValidStampOfTheOtherFormGivesNull)
{
    for (const QString stamp : {"", "2023-02-29 10:00:00", "2024-05-10 24:00:00", "2024-5-10 10:00:00",
                                "2024-05-10T10:00:00", " 2024-05-10 10:00:00", "2024-05-10 10:00:00.123"}) {
        EXPECT_TRUE(stampWithMsecs(stamp).isNull()) << stamp;
        EXPECT_TRUE(stampWithoutMsecs(stamp + ".123").isNull()) << stamp;
    }
    EXPECT_TRUE(stampWithoutMsecs("2024-05-10 10:00:00").isNull());
}
