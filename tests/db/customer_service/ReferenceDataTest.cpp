#include "db/customer_service/DBCustomerService.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "support/AccountFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class ServiceData : public AccountFixture
{
protected:
    /// The rows of a table once the worker is done.
    QStringList stored(const QString& table)
    {
        awaitWorker(worker);
        return basicInfoSql("SELECT * FROM " + table + " ORDER BY 1");
    }

    BasicInfoDBOperateThread* const worker = BasicInfoDBOperateThread::instance();
};

TEST_F(ServiceData, AgentsAreUpsertedAndKeepTheirWholeVersion)
{
    AgentData agent{"o'a", "user", {"g1", "", "g2"}, "channel", "name", "", "", 5, 2, 5'000'000'000};
    AgentData bare;
    bare.agentJid = "b";
    worker->saveAgentInfoList({agent, AgentData(), bare});
    agent.status = 3;
    worker->saveAgentInfoList({agent});
    EXPECT_THAT(stored("cs_agentInfo"), ElementsAre("b||||||0|0|-1", "o'a|name|user|g1,g2|channel||3|5|5000000000"));

    const AgentData read = DBAgentInfo::getAgentInfo("o'a");
    EXPECT_EQ(read.iconPath, "Resources/images/CommonCtrls/tqim_customer.png");
    EXPECT_THAT(DBAgentInfo::getAgentInfo("b").workGroupId, ElementsAre(""));
    EXPECT_EQ(DBAgentInfo::getAgentVersion("o'a"), 5'000'000'000);

    DBAgentInfo::deleteAgent("b");
    DBAgentInfo::updateAgentInfo(bare);
    DBAgentInfo::updateAgentInfo(read);
    EXPECT_THAT(stored("cs_agentInfo"), ElementsAre("o'a|name|user|g1,g2|channel||3|5|5000000000"));
    EXPECT_EQ(DBAgentInfo::getAgentInfo("b").version, -1);
    EXPECT_EQ(DBAgentInfo::getAgentVersion("b"), 0);
}

TEST_F(ServiceData, SessionsAreMappedAndMarkedOnce)
{
    for (const char* agentSession : {"old", "new"}) {
        worker->saveAgentSessionId("s1", agentSession);
        worker->saveAgentSessionId("", agentSession);
        worker->saveChatSumAgentSession("summarised");
        worker->saveCommentAgentSession("rated");
    }
    EXPECT_THAT(stored("cs_agent_session") + stored("cs_chatsum") + stored("cs_comment"),
                ElementsAre("s1|new", "summarised", "rated"));
    EXPECT_THAT(takeErrors(), IsEmpty());

    EXPECT_TRUE(DBChatSum::isChatSumAgentSession("summarised"));
    EXPECT_FALSE(DBCommentAgent::isCommentAgentSession("summarised"));
    EXPECT_EQ(DBAgentSession::getAgentSessionId("s1"), "new");
    DBAgentSession::deleteAgentSessionId("s1");
    EXPECT_EQ(DBAgentSession::getAgentSessionId("s1"), "");
}

TEST_F(ServiceData, ChannelHasExactlyItsLatestWorkGroups)
{
    CSChannelData channel{"c1",  "售后",    "photo",       "hello", {{"g1", "ignored", "one", "hi"}, {"g2"}},
                          2,     true,      5'000'000'000, false,   true,
                          false, "shouhou", "robot",       "icon"};
    CSChannelData other;
    other.channelId = "c2";
    other.workgroups = {{"g1"}, {"g3"}};
    worker->saveChannel(channel);
    channel.workgroups.removeLast();
    worker->saveChannel(channel);
    worker->saveChannel(other);

    EXPECT_THAT(stored("cs_workgroup"), ElementsAre("g1|one|c1|hi", "g3||c2|"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(Holds("[DBCustomerService.cpp:"), Holds("保存分组信息失败，数据库错误:UNIQUE"))));

    DBChannel::updateChannel(DBChannel::getChannel("c1"));
    DBChannel::deleteChannel("c2");
    EXPECT_THAT(stored("cs_channel") + stored("cs_workgroup"),
                ElementsAre("c1|售后|photo|hello|2|1|5000000000|0|1|0|shouhou|robot|icon", "g1|one|c1|hi"));
    EXPECT_EQ(DBChannel::getChannelVersion("c1"), 5'000'000'000);
    EXPECT_EQ(DBChannel::searchChannels("SH_U").value(0).channelId, "c1");
    EXPECT_THAT(DBChannel::searchChannels("absent"), IsEmpty());
}

TEST_F(ServiceData, ChannelWithoutRobotFieldsFitsAnUpgradedFile)
{
    basicInfoSql("ALTER TABLE cs_channel DROP COLUMN robotICon");
    openAccount("me");

    CSChannelData channel;
    channel.robotICon = QString();
    DBChannel::saveChannel(channel);
    EXPECT_EQ(stored("cs_channel").size(), 1);
}

TEST_F(ServiceData, PinnedChannelsAreReplacedAndReadWithoutGaps)
{
    worker->saveChannelTopList("me", "old");
    worker->saveChannelTopList("me", ",c1,,c'2");
    awaitWorker(worker);
    EXPECT_THAT(DBChannel::getChannelTopList("me"), ElementsAre("c1", "c'2"));
}

TEST_F(ServiceData, ThreeListsOfTemplatesStayApart)
{
    worker->saveQuickReply({"r1", true, "old", "old", "old"});
    worker->saveQuickReply({"r1", false, "title", "personal", "parent"});
    worker->saveQuickReply({"", false, "no id"});
    worker->saveChannelQuickReply({"r1", true, "title", "channel", "parent"});
    worker->saveChatSum({"r1", false, "title", "it's summed", "parent"});
    awaitWorker(worker);

    EXPECT_THAT(DBChannel::getQuickReplyList(), ElementsAre(FieldsAre("r1", false, "title", "personal", "parent")));
    EXPECT_THAT(DBChannelQuickRply::getChannelQuickReplyList(),
                ElementsAre(FieldsAre("r1", true, "title", "channel", "parent")));
    EXPECT_THAT(DBChatSummary::getChatSumList("it'_"),
                ElementsAre(FieldsAre("r1", false, "title", "it's summed", "parent")));
    EXPECT_THAT(DBChatSummary::getChatSumList("title"), IsEmpty());

    worker->deleteQuickReply("r1");
    worker->deleteChatSum("r1");
    EXPECT_THAT(stored("cs_quikrply") + stored("cs_chatsummary") + stored("cs_channelquikrply"),
                ElementsAre("r1|1|title|channel|parent"));
    worker->deleteChannelQuickReply("r1");
    EXPECT_THAT(stored("cs_channelquikrply"), IsEmpty());
}

TEST_F(ServiceData, ReplySearchIsLiteralAndLeavesOutGroups)
{
    for (const char* text : {"a/b", "ab", "a%b", "a(x)b"})
        DBChannel::saveQuickReply({text, false, "", text});
    DBChannel::saveQuickReply({"group", true, "", "a/b"});

    QStringList found{"earlier"};
    for (const char* keyword : {"a/b", "%", "(x", "absent"})
        EXPECT_TRUE(DBChannel::searchQuickReply(keyword, found));
    EXPECT_TRUE(DBChannelQuickRply::searchChannelQuickReply("a", found));
    EXPECT_THAT(found, ElementsAre("earlier", "a/b", "a%b", "a(x)b"));
}

TEST_F(ServiceData, VersionThatWasEmptyCanBeSavedAgain)
{
    EXPECT_EQ(DBChatAndQuickVersion::getVersion("me", "1"), "-1");
    DBChatAndQuickVersion::saveVersion("me", "1", "");
    EXPECT_EQ(DBChatAndQuickVersion::getVersion("me", "1"), "");

    worker->saveVersion("me", "1", "replies");
    worker->saveVersion("me", "2", "channel");
    worker->saveVersion("other", "3", "unknown kind");
    EXPECT_THAT(stored("cs_chatandquickversion"), ElementsAre("me|0|replies|channel"));
    EXPECT_EQ(DBChatAndQuickVersion::getVersion("me", "3"), "-1");
}
