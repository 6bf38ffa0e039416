#include "db/DB.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBDingLastTime.h"
#include "support/BasicInfoFixture.h"

using testing::AllOf;
using testing::ElementsAre;

using Stamps = BasicInfoFixture;

TEST_F(Stamps, NewAccountReadsTheDefaults)
{
    EXPECT_THAT((QStringList{DBLastTime::getLastTime(), DBLastTime::getLatestGroupTime(),
                             DBLastTime::getLatestSessionSettingTime(), DBCloudImg::getCloudImgVersion(),
                             DBCloudImg::getPromotionImgVersion(), DBDingLastTime::getLastTime()}),
                testing::Each("-1"));
    EXPECT_FALSE(DBLastTime::isExistLatestGroupTime());
    EXPECT_EQ(DBLastTime::getMyBlackListVersion(), 0);
    EXPECT_EQ(DBConcernJidList::getTime("stranger"), "0");
    EXPECT_EQ(DBConcernJidList::getJids("stranger"), "");
}

TEST_F(Stamps, EachLivesInItsOwnFileUnderItsOwnKey)
{
    DBLastTime::updateLastTime("t1");
    worker->updateLatestSessionSettingTime("t2");
    worker->updateLatestGroupTime("");
    worker->updateLatestGroupTime("t3");
    worker->saveMyBlackListVersion(-5);
    worker->saveMyFavRoomsVersion(5'000'000'000);
    DBLastTime::saveMyDuuMsgVersion(7);
    await();

    const QString all = "SELECT * FROM last_time ORDER BY sessionId";
    EXPECT_THAT(sessionSql(all), ElementsAre("all_session|t1", "session_set|t2"));
    EXPECT_THAT(basicInfoSql(all),
                ElementsAre("group_timestamp|t3", "myBlackList_version|-5", "myFavRooms_version|5000000000"));
    EXPECT_THAT(duuSql(all), ElementsAre("myDuuMsg_version|7"));

    EXPECT_EQ(DBLastTime::getLastTime(), "t1");
    EXPECT_TRUE(DBLastTime::isExistLatestSessionSettingTime());
    EXPECT_EQ(DBLastTime::getMyBlackListVersion(), -5);
    EXPECT_EQ(DBLastTime::getMyFavRoomsVersion(), 5'000'000'000);
    EXPECT_EQ(DBLastTime::getMyDuuMsgVersion(), 7);
}

TEST_F(Stamps, SeededRowsAreUpdatedButNeverSavedOver)
{
    worker->updateEmoVersion(0, "c");
    worker->updateEmoVersion(-1, "p");
    worker->updateTimeAndJids("me", "v", "a,b");
    DBDingLastTime::updateLastTime("d");
    await();

    DBCloudImg::saveCloudImgVersion("again");
    DBConcernJidList::saveTimeAndJids("me", "again", "");

    EXPECT_THAT(
        (QStringList{DBCloudImg::getCloudImgVersion(), DBCloudImg::getPromotionImgVersion(),
                     DBConcernJidList::getTime("me"), DBConcernJidList::getJids("me"), DBDingLastTime::getLastTime()}),
        ElementsAre("c", "p", "v", "a,b", "d"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("saveCloudImgVersion(),ERROR:保存strVersion失败.strVersion=again，数据库错误:UNIQUE"),
                            Holds("saveTimeAndJids(),ERROR:保存最后一次时间失败.strLastTime=again")));
}

TEST_F(Stamps, WriteToAClosedFileIsLogged)
{
    DB::closeAllDB();
    DBLastTime::saveMyDuuMsgVersion(1);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[DBLastTime.cpp:"), Holds("database not open"))));
}
