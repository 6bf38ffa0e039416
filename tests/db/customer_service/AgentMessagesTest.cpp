#include "db/customer_service/DBAgentMessage.h"
#include "db/message/DBMessage.h"
#include "db/workers/AgentDBOperateThread.h"
#include "records/ImageRefData.h"
#include "support/AccountFixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// A message whose ids are made from its sequence number.
DBMessageSave message(const QString& chatId, int sequence)
{
    DBMessageSave message;
    message.unique_jid = chatId;
    message.sequenceId = QString::number(sequence);
    message.id = "id" + message.sequenceId;
    message.messageid = "m" + message.sequenceId;
    message.time = "stored";
    message.ztime = "z" + message.sequenceId;
    return message;
}

} // namespace

class AgentMessages : public AccountFixture
{
protected:
    QStringList stored(const QString& columns)
    {
        return agentSql("SELECT " + columns + " FROM agentMessage_c ORDER BY id");
    }

    AgentDBOperateThread* const worker = AgentDBOperateThread::instance();
};

TEST_F(AgentMessages, EachMessageGoesToItsOwnChatWhateverItsId)
{
    const QStringList chats{"c", "a-b", "a@b.c", "x\"; DROP TABLE latestFriend; --"};
    QList<DBMessageSave> batch;
    for (const int sequence : {1, 2}) {
        for (const QString& chat : chats)
            batch.append(message(chat, sequence));
    }
    batch.insert(1, message("c", 1));
    worker->saveMessage("me", batch);

    for (const QString& chat : chats)
        EXPECT_THAT(DBAgentMessage::getSequenceIdsInRange("me", chat, 0, 9), ElementsAre("1", "2")) << chat;
    EXPECT_THAT(
        agentSql("SELECT name FROM sqlite_master WHERE tbl_name = 'agentMessage_a-b' AND sql LIKE 'CREATE INDEX%'"),
        ElementsAre("agentMessage_a-b_index1", "agentMessage_a-b_index_time", "agentMessage_a-b_index_sequenceId"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("saveMessage(myjid, saveList,dataBase),ERROR:保存消息失败.msgid=m1，")));
}

TEST_F(AgentMessages, AChatIdInAnotherCaseSharesTheTableThatItsFirstSpellingMade)
{
    worker->saveMessage("me", {message("Bob", 1)});
    worker->saveMessage("me", {message("bob", 2), message("BOB", 3)});

    for (const bool isReopened : {false, true}) {
        if (isReopened)
            openAccount("me"); // The tables are no longer known, and must be found.
        for (const char* chatId : {"Bob", "bob", "BOB"})
            EXPECT_THAT(DBAgentMessage::getSequenceIdsInRange("me", chatId, 0, 9), ElementsAre("1", "2", "3"))
                << chatId;
    }
    EXPECT_THAT(agentSql("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'agentMessage_%'"),
                ElementsAre("agentMessage_Bob"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AgentMessages, RowHasTheNarrowerMappingNoNullsAndNoSecurityMark)
{
    worker->saveMessage("me", {message("c", 0)});
    agentSql("DELETE FROM agentMessage_c");
    agentSql("ALTER TABLE agentMessage_c DROP COLUMN bIsSecurity");

    QList<DBMessageSave> batch;
    for (const int type : {0, 38, 63}) {
        DBMessageSave typed = message("c", type);
        typed.message_type = type;
        typed.type0Extension1 = typed.type1Extension1 = "one";
        typed.type0Number = typed.type38Number = 2;
        typed.bIsSecurity = true;
        typed.content = QString();
        batch.append(typed);
    }
    worker->saveMessage("me", batch);
    EXPECT_THAT(stored("extension1, extension2, content, bIsSecurity"), ElementsAre("one|2||0", "one|||0", "|||0"));
}

TEST_F(AgentMessages, AnOlderTableGetsItsColumnsWhateverTheChatIsCalled)
{
    for (const QString chat : {"c", "picSubDir", "bIsSecurity"}) {
        SCOPED_TRACE(chat.toStdString());
        const QString table = DBAgentMessage::tableNameForChat(chat);
        worker->saveMessage("me", {message(chat, 0)});
        agentSql("DELETE FROM " + table);
        for (const char* column : {"picSubDir", "bIsSecurity"}) {
            agentSql("ALTER TABLE " + table + " DROP COLUMN " + column);
            EXPECT_FALSE(DBAgentMessage::isColumnExist(table, column));
        }

        worker->saveMessage("me", {message(chat, 1)});
        EXPECT_THAT(DBAgentMessage::getSequenceIdsInRange("me", chat, 0, 9), ElementsAre("1"));
        EXPECT_TRUE(DBAgentMessage::isColumnExist(table, "PICSUBDIR"));
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AgentMessages, MarksReachTheirRangeAndSpareADeletedMessage)
{
    worker->saveMessage("me", {message("c", 1), message("c", 2), message("c", 3), message("c", 4)});
    agentSql("UPDATE agentMessage_c SET readed = 3 WHERE sequenceId = 4");
    worker->updateMessageReadedBySequence("me", "c", "1");
    worker->updateMessagesReaded("me", "c", 3, 4);
    worker->updateMessagesStatus("me", "c", 2, 3, "range");
    worker->updateMessageStatus("me", "c", "1", "single");
    worker->updateMessageContent("c", "m4", "kept");
    worker->recallMessageBySequence("me", "c", 4, "unused", "unused");
    worker->updateCloudFileMessageStatus("notice", "me", "c", 2);

    EXPECT_THAT(stored("readed, msgStatus, message_type, content, atlist"),
                ElementsAre("1|single|0||", "0|range|0||notice", "1|range|0||", "3|recall|41|kept|"));
    for (const auto& [sequence, state] : {std::pair{"", 0}, {"9", 0}, {"2", 1}, {"1", 2}, {"4", 3}})
        EXPECT_EQ(DBAgentMessage::getMessageReadState("me", "c", sequence), state) << sequence;
    EXPECT_TRUE(DBAgentMessage::isMessageExist("c", "m2", "", false));
    EXPECT_FALSE(DBAgentMessage::isMessageExist("c", "m2", "", true));
    EXPECT_EQ(DBAgentMessage::getLastMessageTime("me", "c"), "z3");

    worker->updateMessagesReaded("me", "no table", 1, 7);
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("更新消息为已读失败22.nEndSequence=7")));
}

TEST_F(AgentMessages, SentAndFileDetailsAreUpdatedByMessageId)
{
    worker->saveMessage("me", {message("c", 1), message("c", 2), message("c", 3)});
    worker->updateMessageSendSuccess("me", "c", "m1", "11", "2024-03-10 02:30:00.123");
    worker->updateMessageSendSuccess("me", "c", "m2", "12", "no stamp");
    EXPECT_THAT(stored("msgStatus, sequenceId, time, ztime").mid(0, 2),
                ElementsAre("receive|11|2024-03-10 02:30:00|2024-03-10 02:30:00.123", "receive|12|stored|no stamp"));

    DBMessageSave video = message("c", 3);
    EXPECT_FALSE(DBAgentMessage::updataVideoMessage(video));
    video.message_type = 4;
    video.type3Extension1 = "video";
    video.type4Extension2 = "cover";
    worker->updataVideoMessage(video);
    worker->updateFileMsgRecevieStatus("c", "m1", true, "", false);
    worker->updateFileMsgRecevieStatus("c", "m2", false, "/path", true);
    EXPECT_FALSE(DBAgentMessage::updateFileMsgRecevieStatus("c", "m2", true, "", true));
    EXPECT_THAT(stored("extension1, extension2, extension3"), ElementsAre("|0|4", "/path|0|", "video|cover|1"));
}

TEST_F(AgentMessages, LegacyRowsNameTheirChatWithOrWithoutAChatTable)
{
    agentSql("INSERT INTO agentMessage (id, jid, unique_jid, messageid, sequenceId, readed, ztime) VALUES"
             " ('1', 'me@im.example', 'me@im.examplec@im.example', 'old', 2, 1, 'z2'),"
             " ('2', 'me@im.example', 'me@im.exampled@im.example', 'of another chat', 3, 1, 'z3')");
    const auto range = [] {
        QStringList found;
        for (const DBMessageSave& message : DBAgentMessage::getMessagesBySequenceRange("me", "c", 1, 10))
            found.append(message.unique_jid + message.sequenceId);
        return found;
    };
    EXPECT_THAT(range(), ElementsAre("c2"));
    EXPECT_EQ(DBAgentMessage::getLastMessageTime("me", "c"), "z2");

    DBMessageSave own = message("c", 10);
    own.sender = "Name";
    own.senderJid = "u1";
    own.videoRotate = "90";
    worker->saveMessage("me", {own, message("c", 1), message("c", 11)});
    EXPECT_THAT(range(), ElementsAre("c1", "c2", "c10"));
    EXPECT_EQ(DBAgentMessage::getMessageBySequence("me", "c", 2).messageid, "old");
    EXPECT_EQ(DBAgentMessage::getMessageBySequence("me", "c", 3).messageid, "");
    EXPECT_EQ(DBAgentMessage::getMessageByMessageId("c", "of another chat").sequenceId, "3");
    EXPECT_EQ(DBAgentMessage::getMessageByVideoRotate("c", "90").messageid, "m10");
    EXPECT_THAT(DBAgentMessage::getMessageSender("me", "c", 10), ElementsAre("Name", "u1"));
    EXPECT_THAT(DBAgentMessage::getMessageSender("me", "c", 2), IsEmpty());
}

TEST_F(AgentMessages, PictureReferencesTakeTheirSequenceFromTheChatsOwnStore)
{
    DBMessageSave withoutId = message("KFCNL1", 9);
    withoutId.messageid = "";
    worker->saveMessage("me", {message("KFCNL1", 7), withoutId});
    DBMessage::saveMessage({message("friend", 7)});
    messageSql("UPDATE msgrecord_friend SET sequenceId = 70");

    const QString html =
        "<html><body>" + QString("filler ").repeated(20'000) +
        R"(<img src="../me/picRec/202401/a" name="file:///a" fileid="f1" msgid="m7" trueheight="3" truewidth="4"/>)"
        R"(<img src="../me/picRec/b.png" name="b.png" fileid="f2"/>)"
        R"(<img src="c" name="c.gif" fileid="f3" sequence="5" subdir="given"/>)"
        R"(<img src="d" name="" fileid="f4"/><img src="e" name="x/downagain.png" fileid="f5"/></body></html>)";

    const QMap<QString, ImageRefData> references = CommonFun::collectImageRefs(html, "KFCNL1");
    EXPECT_THAT(references.keys(), ElementsAre("a.jpg", "b.png", "c.gif"));
    EXPECT_THAT(references.values(),
                ElementsAre(FieldsAre("f1", "7", "3", "4", "202401"), FieldsAre("f2", "", "", "", ""),
                            FieldsAre("f3", "5", "", "", "given")));
    EXPECT_EQ(CommonFun::collectImageRefs(html, "friend")["a.jpg"].sequence, "70");
}
