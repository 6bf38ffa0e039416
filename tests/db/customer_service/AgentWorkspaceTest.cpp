#include "db/customer_service/DBAgentLatestFriend.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/customer_service/DBAgentUncloseSession.h"
#include "db/workers/AgentDBOperateThread.h"
#include "support/AccountFixture.h"

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;

class AgentWorkspace : public AccountFixture
{
protected:
    QStringList stored(const QString& table) { return agentSql("SELECT * FROM " + table + " ORDER BY 1"); }

    AgentDBOperateThread* const worker = AgentDBOperateThread::instance();
};

TEST_F(AgentWorkspace, KnownCustomerTakesEachTimeThatIsGiven)
{
    worker->saveLatestFriend({"u1", "old", "old", "old", "", "start1", "old", "old"});
    EXPECT_THAT(DBAgentLatestFriend::getLatestFriendsByPeriod(-1), testing::IsEmpty());
    worker->saveLatestFriend({"u1", "name", "number", "icon", "end2", "start2", "time", "text"});
    EXPECT_THAT(DBAgentLatestFriend::getLatestFriend("u1"),
                FieldsAre("u1", "name", "number", "icon", "end2", "start2", "time", "text"));
    EXPECT_THAT(DBAgentLatestFriend::getLatestFriendsByPeriod(-1),
                ElementsAre(FieldsAre("u1", "name", _, _, _, _, _, _)));

    worker->batchSaveLatestFriendMessage({{"u1", "x", "x", "x", "end3", "", "later", "more"},
                                          {"u2", "x", "x", "x", "", "s", "t", "c"},
                                          {"u2", "x", "x", "x", "e", "s2", "t", "c"}});
    EXPECT_THAT(stored("latestFriend"),
                ElementsAre("u1|name|icon|end3|start2|later|more|number", "u2|NULL|NULL|e|s2|t|c|NULL"));
    worker->saveLatestFriend({"u1", "name", "number", "icon", "", "", "time", "text"});
    EXPECT_THAT(DBAgentLatestFriend::getLatestFriend("u1"), FieldsAre("u1", _, _, _, "end3", "start2", _, _));

    worker->updateLatestFriendInfo("u2", "name", "icon", "number");
    worker->updateLatestFriendInfo("absent", "name", "icon", "number");
    EXPECT_THAT(stored("latestFriend").mid(1), ElementsAre("u2|name|icon|e|s2|t|c|number"));
    const MessageData last = DBAgentLatestFriend::getLastMessage("u1");
    EXPECT_EQ(last.time + ' ' + last.content, "time text");
}

TEST_F(AgentWorkspace, PeriodsBeginAtMidnightAndHoldOnlyEndedSessions)
{
    for (const auto& [period, day] :
         {std::pair{0, "2023-03-31"}, {1, "2023-03-25"}, {2, "2023-03-01"}, {3, "2023-01-01"}, {9, "0000-00-00"}})
        EXPECT_EQ(DBAgentLatestFriend::getPeriodStartTime(period, {2023, 3, 31}), day + QString(" 00:00:00.000"));

    agentSql(
        "INSERT INTO latestFriend (uid, endTime) VALUES ('old', '2001-01-01'), ('new', '2999-01-01'), ('open', '')");
    EXPECT_EQ(DBAgentLatestFriend::getLatestFriendsByPeriod(3).size(), 1);
    EXPECT_EQ(DBAgentLatestFriend::getLatestFriendsByPeriod(-1).size(), 2);
}

TEST_F(AgentWorkspace, OpenSessionKeepsItsWorkGroupAndStartUntilOthersAreGiven)
{
    worker->saveSession({"s1", "old", "old", "old", "start", "old", "old", "group"});
    worker->saveSession({"s1", "uid", "name", "icon", "", "time", "text", ""});
    EXPECT_THAT(DBAgentUncloseSession::getAllSession(),
                ElementsAre(FieldsAre("s1", "uid", "name", "icon", "start", "time", "text", "group")));

    worker->batchSaveSessionMessage({{"s1", "u1", "x", "x", "again", "later", "more", "moved"},
                                     {""},
                                     {""},
                                     {"s2", "u2", "x", "x", "s", "t", "c", "g"}});
    worker->deleteSession("");
    EXPECT_THAT(stored("uncloseSession"),
                ElementsAre("s1|u1|name|icon|again|later|more|moved", "s2|u2|NULL|NULL|s|t|c|g"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(Holds("[DBAgentUncloseSession.cpp:"), Holds("保存会话消息失败.userId=，"))));
}

TEST_F(AgentWorkspace, FileStatusesAreUpsertedOneAtATime)
{
    worker->SaveFileStatus("f", 1, 2);
    worker->SaveFileStatus("f", 2, 5);
    EXPECT_FALSE(DBAgentMessage::SaveFileStatus("f", 7, 1));
    EXPECT_FALSE(DBAgentMessage::SaveFileStatus("new", 7, 1));
    worker->SaveFileDisplayStatusInfo("m", "old");
    worker->SaveFileDisplayStatusInfo("m", "shown");

    EXPECT_THAT(stored("filestatuslocalinfo") + stored("filedisplayinfo"), ElementsAre("f|0|2|5", "m|shown"));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("]: DBAgentMessage::UpdateFileStatus-LOG_ERROR，数据库错误 : "),
                                          Holds("]: DBAgentMessage::SaveFileStatus-LOG_ERROR，数据库错误 : ")));
    EXPECT_EQ(DBAgentMessage::GetFileStatus("f", 2), 5);
    EXPECT_EQ(DBAgentMessage::GetFileDisplayStatusInfo("m"), "shown");
    EXPECT_THAT(basicInfoSql("SELECT * FROM filestatuslocalinfo"), testing::IsEmpty());
}

TEST_F(AgentWorkspace, VideoDetailsAndReceiveStatusAreSavedOnce)
{
    worker->SaveVideoMessageInfo("m", "video url", "picture url", "video name", "picture name");
    worker->saveFileRecevieStatus("f", "first");
    EXPECT_FALSE(DBAgentMessage::SaveVideoMessageInfo("m", "", "", "", ""));
    EXPECT_FALSE(DBAgentMessage::saveFileRecevieStatus("f", "second"));

    QStringList read{"", "", "", ""};
    EXPECT_TRUE(DBAgentMessage::GetVideoMessageUrl("m", read[0], read[1]));
    EXPECT_TRUE(DBAgentMessage::GetVideoMessageName("m", read[2], read[3]));
    EXPECT_FALSE(DBAgentMessage::GetVideoMessageUrl("absent", read[0], read[1]));
    EXPECT_THAT(read, ElementsAre("video url", "picture url", "video name", "picture name"));
    EXPECT_TRUE(DBAgentMessage::IsFileRecevieStatusExist("f", "first"));
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[DBAgentMessage.cpp:"),
                                                Holds("saveFileRecevieStatus-LOG_ERROR，数据库错误 : UNIQUE"))));
}

TEST_F(AgentWorkspace, NullTextsOfFilesAndVideosAreStoredAsEmptyOnes)
{
    worker->SaveFileDisplayStatusInfo("inserted", QString());
    worker->SaveFileDisplayStatusInfo("updated", "old");
    worker->SaveFileDisplayStatusInfo("updated", QString());
    worker->SaveVideoMessageInfo("m", QString(), QString(), QString(), QString());
    worker->saveFileRecevieStatus("f", QString());

    DBMessageSave video;
    video.unique_jid = "c";
    video.messageid = "m";
    video.message_type = 3;
    video.type3Extension1 = video.type3Extension2 = video.type1Extension3 = QString();
    worker->saveMessage("me", {video});
    EXPECT_TRUE(DBAgentMessage::updataVideoMessage(video));

    EXPECT_THAT(agentSql("SELECT quote(displaystatus) FROM filedisplayinfo"), ElementsAre("''", "''"));
    EXPECT_THAT(agentSql("SELECT quote(videoUrl || picUrl || videoName || videoPicName) FROM videoinfo"),
                ElementsAre("''"));
    EXPECT_THAT(agentSql("SELECT quote(extension1 || extension2 || extension3) FROM agentMessage_c"),
                ElementsAre("''"));
    EXPECT_TRUE(DBAgentMessage::IsFileRecevieStatusExist("f", QString()));
}

TEST_F(AgentWorkspace, FileOperationsLogTheirFailuresAndNeverFallBackOnBasicInfo)
{
    worker->SaveFileDisplayStatusInfo("m", "shown");
    worker->SaveFileStatus("f", 0, 1);
    EXPECT_TRUE(DBAgentMessage::IsFileDisplayStatusInfoExist("m"));
    EXPECT_TRUE(DBAgentMessage::IsFileStatusExist("f"));
    for (const QString table : {"filedisplayinfo", "filestatuslocalinfo", "videoinfo", "filereceviestatus"})
        agentSql("DROP TABLE " + table);

    EXPECT_FALSE(DBAgentMessage::SaveFileDisplayStatusInfo("m", "s"));
    EXPECT_FALSE(DBAgentMessage::UpdateFileDisplayStatusInfo("m", "s"));
    EXPECT_FALSE(DBAgentMessage::SaveFileStatus("f", 0, 1));
    EXPECT_FALSE(DBAgentMessage::UpdateFileStatus("f", 0, 1));
    EXPECT_FALSE(DBAgentMessage::SaveVideoMessageInfo("m", "", "", "", ""));
    EXPECT_FALSE(DBAgentMessage::saveFileRecevieStatus("f", "s"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("::SaveFileDisplayStatusInfo-LOG_ERROR"),
                            Holds("::UpdateFileDisplayStatusInfo-LOG_ERROR"), Holds("::SaveFileStatus-LOG_ERROR"),
                            Holds("::UpdateFileStatus-LOG_ERROR"), Holds("::saveFileRecevieStatus-LOG_ERROR")));
}
