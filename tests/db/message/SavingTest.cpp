#include "MessageFixture.h"
#include "db/DB.h"
#include "db/message/MessageColumns.h"

#include <QSqlQuery>

using testing::ElementsAre;
using testing::IsEmpty;

using MessageSaving = MessageFixture;

TEST_F(MessageSaving, EveryFixedFieldHasItsColumnAndComesBack)
{
    const std::pair<const char*, QString DBMessageSave::*> texts[] = {{"id", &DBMessageSave::id},
                                                                      {"jid", &DBMessageSave::jid},
                                                                      {"unique_jid", &DBMessageSave::unique_jid},
                                                                      {"sender", &DBMessageSave::sender},
                                                                      {"time", &DBMessageSave::time},
                                                                      {"content", &DBMessageSave::content},
                                                                      {"true_content", &DBMessageSave::true_content},
                                                                      {"message_flag", &DBMessageSave::message_flag},
                                                                      {"title_color", &DBMessageSave::title_color},
                                                                      {"receivetime", &DBMessageSave::receivetime},
                                                                      {"senderJid", &DBMessageSave::senderJid},
                                                                      {"ztime", &DBMessageSave::ztime},
                                                                      {"msgStatus", &DBMessageSave::msgStatus},
                                                                      {"burnFlag", &DBMessageSave::burnFlag},
                                                                      {"messageid", &DBMessageSave::messageid},
                                                                      {"sequenceId", &DBMessageSave::sequenceId},
                                                                      {"picSubDir", &DBMessageSave::picSubDir}};
    DBMessageSave saved;
    for (const auto& [column, field] : texts)
        saved.*field = QString("的") + column;
    saved.message_type = 7;
    saved.readed = 1;
    saved.bIsSecurity = true;
    save({saved});

    QSqlQuery query(MSG_SELECT_COLUMNS + "msgrecord_的unique_jid", DBMsgRecord::getDatabase());
    ASSERT_TRUE(query.next());
    const DBMessageSave read = DBMsgRecord::readMessageRow(query);
    for (const auto& [column, field] : texts) {
        EXPECT_EQ(stored(column + QString(" FROM msgrecord_的unique_jid")), saved.*field);
        EXPECT_EQ(read.*field, saved.*field);
    }
    EXPECT_EQ(stored("message_type, readed, bIsSecurity FROM msgrecord_的unique_jid"), "7|1|1");
    EXPECT_EQ(std::tuple(read.message_type, read.readed, read.bIsSecurity), std::tuple(7, 1, true));
}

TEST_F(MessageSaving, ALegacyRowReadsLikeAChatTablesRow)
{
    messageSql("INSERT INTO msgrecord (id, jid, unique_jid, senderJid, time, bIsSecurity) "
               "VALUES ('1', 'me@im', 'me@imbob@im', 'bob@im', '2024-05-10 10:00:00', 2)");

    const DBMessageSave read = DBMessage::getMessageById("1");
    EXPECT_THAT((QStringList{read.jid, read.unique_jid, read.senderJid, read.ztime}),
                ElementsAre("me", "bob", "bob", "2024-05-10 10:00:00.000"));
    EXPECT_FALSE(read.bIsSecurity);
}

TEST_F(MessageSaving, AnyChatIdGetsItsTableAndThreeIndexes)
{
    const QStringList chatIds = {"abc",  "a-b",         "a@b.c", "a b", "\"a\"\"",
                                 "[a]'", "msgrecord_a", "%1?:a", "群$", "a(id); DROP TABLE msgrecord; --"};
    for (const QString& chatId : chatIds) {
        save(chatId, {1});
        worker->updateMessageContent("me", chatId, "m1", "edited");
    }
    awaitWorker(worker);
    openAccount("me"); // The tables are no longer known, and must be found.

    EXPECT_EQ(DBMessage::getAllMsgTableChatIds(), chatIds);
    EXPECT_THAT(DBMessage::getAllMsgTableNames(DBMsgRecord::getDatabase()).mid(0, 2),
                ElementsAre("msgrecord_abc", "\"msgrecord_a-b\""));
    for (const QString& chatId : chatIds) {
        SCOPED_TRACE(chatId.toStdString());
        const QString table = DBMessage::tableNameForChat(chatId);
        EXPECT_EQ(DBMessage::getLastMessageByJid(table, "me", chatId, 9, 9, {}, 0, true).size(), 1);
        EXPECT_EQ(DBMessage::getMessageBySequence("me", chatId, 1).content, "edited");
        EXPECT_TRUE(DBMessage::isColumnExist(table, "picSubDir"));
        for (const char* suffix : {"_index1", "_index_time", "_index_sequenceId"})
            EXPECT_TRUE(DBMsgRecord::isExistIndex("msgrecord_" + chatId, suffix));
    }
    EXPECT_FALSE(DBMessage::isColumnExist("msgrecord_abc", "colour"));
}

TEST_F(MessageSaving, AColumnIsFoundByItsWholeNameOnly)
{
    messageSql("CREATE TABLE \"msgrecord_picSubDir\" (id TEXT, picSubDirOld TEXT, flag bIsSecurity, Content TEXT)");
    const std::pair<const char*, bool> cases[] = {{"picSubDir", false}, {"bIsSecurity", false}, {"i", false},
                                                  {"id", true},         {"content", true},      {"CONTENT", true}};
    for (const auto& [column, exists] : cases)
        EXPECT_EQ(DBMessage::isColumnExist(DBMessage::tableNameForChat("picSubDir"), column), exists) << column;
}

TEST_F(MessageSaving, ARepeatedMessageIdIsSkippedUnlessItIsEmpty)
{
    QList<DBMessageSave> batch = {message("bob", 1), message("bob", 2), message("bob", 3), message("bob", 4),
                                  message("ann", 1)};
    batch[1].messageid = "m1";
    batch[2].messageid = batch[3].messageid = "";
    save(batch);
    save("bob", {1});

    EXPECT_EQ(stored("id FROM msgrecord_bob"), "bob1 bob3 bob4");
    EXPECT_EQ(stored("id FROM msgrecord_ann"), "ann1");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(MessageSaving, AMessageThatCannotBeStoredIsLoggedAndStopsNoOther)
{
    DBMessageSave repeatedId = message("bob", 2);
    repeatedId.id = "bob1";
    // The table of this chat cannot be made: its name is taken by an index of Bob's.
    save({message("bob", 1), repeatedId, message("bob_index1", 3), message("bob", 4)});

    EXPECT_EQ(stored("id FROM msgrecord_bob"), "bob1 bob4");
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("ERROR:保存消息失败.msgid=m2，数据库错误:UNIQUE constraint"),
                            Holds("createMessageTableByChatUid errormsgrecord_bob_index1 ,errorText:there is already "
                                  "an index named msgrecord_bob_index1")));
}

TEST_F(MessageSaving, AChatIdInAnotherCaseSharesTheTableThatItsFirstSpellingMade)
{
    save("Bob", {1});
    save({message("bob", 2), message("BOB", 3)});
    worker->updateMessageContent("me", "bOB", "m1", "edited");

    EXPECT_EQ(stored("id FROM msgrecord_Bob"), "Bob1 bob2 BOB3");
    for (const bool isReopened : {false, true}) {
        if (isReopened)
            openAccount("me"); // The tables are no longer known, and must be found.
        for (const char* chatId : {"Bob", "bob", "BOB"}) {
            SCOPED_TRACE(chatId);
            const QString table = DBMessage::tableNameForChat(chatId);
            EXPECT_EQ(DBMessage::getLastMessageByJid(table, "me", chatId, 9, 9, {}, 0, true).size(), 3);
            EXPECT_EQ(DBMessage::getMessageBySequence("me", chatId, 1).content, "edited");
        }
    }
    EXPECT_THAT(DBMessage::getAllMsgTableChatIds(), ElementsAre("Bob"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(MessageSaving, ATableThatWasRolledBackIsMadeAgain)
{
    QSqlQuery("PRAGMA busy_timeout = 0", DBMsgRecord::getThreadDatabase()).finish();
    QSqlQuery reader("SELECT name FROM sqlite_master", DBMsgRecord::getDatabase());
    ASSERT_TRUE(reader.next()); // It holds the read lock, so the commit fails.

    DBMessage::saveMessage({message("bob", 1), message("bob", 2)});
    reader.finish();
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("database is locked")));
    EXPECT_FALSE(DBMsgRecord::isTableExistCached("msgrecord_bob"));

    DBMessage::saveMessage({message("bob", 3)});
    EXPECT_EQ(stored("id FROM msgrecord_bob"), "bob3");
}

TEST_F(MessageSaving, WithoutAPooledConnectionTheMainOneSaves)
{
    // Opened again without a paths record, the account has no pooled connections.
    context().setUserConfig(nullptr);
    ASSERT_TRUE(DB::openDB("me", baseFolder(), false));
    DBMessage::saveMessage({message("bob", 1)});

    EXPECT_EQ(ids(DBMessage::getLastMessageByJid("msgrecord_bob", "me", "bob", 9, 9, {}, 0, true)), "bob1");
    EXPECT_EQ(logLines().filter("DBMessage::saveMessage DriverNotAvailable driverName ").size(), 1);
}
