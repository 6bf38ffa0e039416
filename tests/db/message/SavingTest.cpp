/*
 * Saves messages and checks what arrives: columns, tables and indexes, skipped repeats, logged
 * failures, and recovery after a failed commit or closed connections. save() hands a batch to the
 * worker and waits, while tests that need the calling thread's own connection use
 * DBMessage::saveMessage directly. The largest test stores the same awkward messages through Qt
 * SQL and through the worker, and demands identical bytes and log lines. Several tests reopen the
 * account, because known tables are cached and must also be found again in the file.
 */
#include "MessageFixture.h"
#include "db/DB.h"
#include "db/DBConnectPool.h"
#include "db/message/MessageColumns.h"
#include "db/message/MessageRow.h"
#include "db/sql/Sql.h"

#include <QFile>
#include <QSqlQuery>

using testing::ElementsAre;
using testing::IsEmpty;

using MessageSaving = MessageFixture;

TEST_F(MessageSaving, EveryFixedFieldHasItsColumnAndComesBack)
{
    // Each text is the column's name behind a non-ASCII character, so no two fields hold the same
    // value and a swapped pair of columns or a lost encoding shows.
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

    // unique_jid was filled like the other fields, so the chat is "的unique_jid" and its table has
    // that name after the prefix.
    QSqlQuery query(MSG_SELECT_COLUMNS + "msgrecord_的unique_jid", DBMsgRecord::getDatabase());
    ASSERT_TRUE(query.next());
    const DBMessageSave read = DBMsgRecord::readMessageRow(query);
    for (const auto& [column, field] : texts) {
        // Comparing the raw column as well as the record catches a writer and a reader that are
        // wrong in the same way.
        EXPECT_EQ(stored(column + QString(" FROM msgrecord_的unique_jid")), saved.*field);
        EXPECT_EQ(read.*field, saved.*field);
    }
    EXPECT_EQ(stored("message_type, readed, bIsSecurity FROM msgrecord_的unique_jid"), "7|1|1");
    EXPECT_EQ(std::tuple(read.message_type, read.readed, read.bIsSecurity), std::tuple(7, 1, true));
}

TEST_F(MessageSaving, ALegacyRowReadsLikeAChatTablesRow)
{
    // The legacy form joins the own id and the chat's id, both with domains, in unique_jid;
    // reading gives "bob". With no ztime stored, it is made from time plus ".000". A bIsSecurity
    // of 2 reads as false, while 1 is true.
    messageSql("INSERT INTO msgrecord (id, jid, unique_jid, senderJid, time, bIsSecurity) "
               "VALUES ('1', 'me@im', 'me@imbob@im', 'bob@im', '2024-05-10 10:00:00', 2)");

    const DBMessageSave read = DBMessage::getMessageById("1");
    EXPECT_THAT((QStringList{read.jid, read.unique_jid, read.senderJid, read.ztime}),
                ElementsAre("me", "bob", "bob", "2024-05-10 10:00:00.000"));
    EXPECT_FALSE(read.bIsSecurity);
}

TEST_F(MessageSaving, AnyChatIdGetsItsTableAndThreeIndexes)
{
    // These ids hold quotes, brackets, blanks, the table prefix itself, place markers and a piece
    // of SQL. A table name cannot be bound as a value, so it has to be quoted wherever it stands
    // in a statement.
    const QStringList chatIds = {"abc",  "a-b",         "a@b.c", "a b", "\"a\"\"",
                                 "[a]'", "msgrecord_a", "%1?:a", "群$", "a(id); DROP TABLE msgrecord; --"};
    for (const QString& chatId : chatIds) {
        save(chatId, {1});
        worker->updateMessageContent("me", chatId, "m1", "edited");
    }
    // The updates were only posted, and must be done before the account is opened again.
    awaitWorker(worker);
    openAccount("me"); // The tables are no longer known, and must be found.

    // The ids come back unquoted and in the order in which their tables were made.
    EXPECT_EQ(DBMessage::getAllMsgTableChatIds(), chatIds);
    // A name that needs no quotes is given bare, and one with a hyphen comes in double quotes,
    // ready to be put into a statement.
    EXPECT_THAT(DBMessage::getAllMsgTableNames(DBMsgRecord::getDatabase()).mid(0, 2),
                ElementsAre("msgrecord_abc", "\"msgrecord_a-b\""));
    for (const QString& chatId : chatIds) {
        SCOPED_TRACE(chatId.toStdString());
        const QString table = DBMessage::tableNameForChat(chatId);
        EXPECT_EQ(DBMessage::getLastMessageByJid(table, "me", chatId, 9, 9, {}, 0, true).size(), 1);
        EXPECT_EQ(DBMessage::getMessageBySequence("me", chatId, 1).content, "edited");
        EXPECT_TRUE(DBMessage::isColumnExist(table, "picSubDir"));
        // The index check takes the plain name, without the quotes that tableNameForChat() adds.
        for (const char* suffix : {"_index1", "_index_time", "_index_sequenceId"})
            EXPECT_TRUE(DBMsgRecord::isExistIndex("msgrecord_" + chatId, suffix));
    }
    EXPECT_FALSE(DBMessage::isColumnExist("msgrecord_abc", "colour"));
}

TEST_F(MessageSaving, AColumnIsFoundByItsWholeNameOnly)
{
    // The text of this table's definition contains "picSubDir" in the table's name and at the
    // start of another column, and "bIsSecurity" as a type. A search in that text would wrongly
    // find both, so the columns themselves have to be compared, and without regard to case, as
    // SQLite does.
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
    // The second message repeats the messageid of the first within one batch, so the look-up must
    // see rows that are not yet committed. The two with empty ids are both kept.
    batch[1].messageid = "m1";
    batch[2].messageid = batch[3].messageid = "";
    save(batch);
    // bob1 would also clash on its primary key; that no error is logged shows that it is skipped
    // before any insert. Ann's m1 is stored because repeats count within one chat only.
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
    // One line for the row that clashes on its id and one for the table that cannot be made; bob4
    // comes after both in the batch and is still stored.
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("ERROR:保存消息失败.msgid=m2，数据库错误:UNIQUE constraint"),
                            Holds("createMessageTableByChatUid errormsgrecord_bob_index1 ,errorText:there is already "
                                  "an index named msgrecord_bob_index1")));
}

TEST_F(MessageSaving, AChatIdInAnotherCaseSharesTheTableThatItsFirstSpellingMade)
{
    // SQLite ignores case in table names, so a second table for "bob" could not be made. The first
    // spelling names the table and remains the chat id that is listed.
    save("Bob", {1});
    save({message("bob", 2), message("BOB", 3)});
    worker->updateMessageContent("me", "bOB", "m1", "edited");

    EXPECT_EQ(stored("id FROM msgrecord_Bob"), "Bob1 bob2 BOB3");
    // The first round uses the names remembered from saving, the second those found in the file
    // after reopening.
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
    // Without a busy timeout the commit fails at once instead of waiting for a reader on this same
    // thread, which could not finish meanwhile.
    QSqlQuery("PRAGMA busy_timeout = 0", DBMsgRecord::getThreadDatabase()).finish();
    QSqlQuery reader("SELECT name FROM sqlite_master", DBMsgRecord::getDatabase());
    ASSERT_TRUE(reader.next()); // It holds the read lock, so the commit fails.

    // Called directly, not through the worker, so that it runs on the thread whose connection has
    // just lost its timeout.
    DBMessage::saveMessage({message("bob", 1), message("bob", 2)});
    reader.finish();
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("database is locked")));
    // The rollback took the new table with it. Had the cache kept the name, the next save would
    // skip making the table and fail on its insert.
    EXPECT_FALSE(DBMsgRecord::isTableExistCached("msgrecord_bob"));

    DBMessage::saveMessage({message("bob", 3)});
    // Only bob3 is there, as the first two went with the rolled back transaction.
    EXPECT_EQ(stored("id FROM msgrecord_bob"), "bob3");
}

TEST_F(MessageSaving, WithoutAPooledConnectionTheMainOneSaves)
{
    // Opened again without a paths record, the account has no pooled connections.
    context().setUserConfig(nullptr);
    ASSERT_TRUE(DB::openDB("me", baseFolder(), false));
    DBMessage::saveMessage({message("bob", 1)});

    EXPECT_EQ(ids(DBMessage::getLastMessageByJid("msgrecord_bob", "me", "bob", 9, 9, {}, 0, true)), "bob1");
    // Falling back to the main connection leaves exactly one line in the log.
    EXPECT_EQ(logLines().filter("DBMessage::saveMessage DriverNotAvailable driverName ").size(), 1);
}

namespace {

/// Saves as the store's generic statements would, in Qt SQL: a look-up, then sql::Insert of messageFields().
void saveThroughQtSql(const QList<DBMessageSave>& messages)
{
    // The look-ups, tables and inserts of a batch share this transaction, so a repeat within the
    // batch is found before the commit.
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    for (const DBMessageSave& message : messages) {
        const QString table = DBMessage::tableNameForChat(message.unique_jid);
        // A chat whose table cannot be made costs only its own messages; the loop goes on with the
        // next.
        if (!DBMessage::createMessageTableByChatUid(table, batch))
            continue;
        const bool isStored = sql::exists(batch, "SELECT 1 FROM " + table + " WHERE messageid = ?", message.messageid);
        // An empty messageid identifies nothing, so such a message is inserted even if the look-up
        // found a row.
        if (isStored && !message.messageid.isEmpty())
            continue;
        // The wording has to match what the worker's way of saving logs, since the error lines of
        // both ways are compared.
        sql::Insert(batch, table)(messageFields(message, TypeMapping::chatWriter()))
            .orLog("DBMessage::saveMessage( const QString& myjid, const DBMessageSave& saveData ),"
                   "ERROR:保存消息失败.msgid=" +
                   message.messageid);
    }
    batch.commit();
}

/// Texts that SQLite or Qt treat apart: null, empty, byte order marks, halves of a surrogate pair, an emoji.
const QString kTexts[] = {QString(),
                          emptyText(),
                          QChar(0xFEFF) + QString("bom"),
                          QChar(0xFFFE) + QString("reversed"),
                          QChar(0xD83D) + QString("high"),
                          QString("low") + QChar(0xDE00),
                          "😀 的 '%1' ?",
                          "plain"};

/// Every text field of the record, the typed ones included.
const QList<QString DBMessageSave::*> kTextFields{&DBMessageSave::jid,
                                                  &DBMessageSave::sender,
                                                  &DBMessageSave::senderJid,
                                                  &DBMessageSave::time,
                                                  &DBMessageSave::ztime,
                                                  &DBMessageSave::receivetime,
                                                  &DBMessageSave::content,
                                                  &DBMessageSave::true_content,
                                                  &DBMessageSave::message_flag,
                                                  &DBMessageSave::title_color,
                                                  &DBMessageSave::sequenceId,
                                                  &DBMessageSave::msgStatus,
                                                  &DBMessageSave::burnFlag,
                                                  &DBMessageSave::videoRotate,
                                                  &DBMessageSave::atlist,
                                                  &DBMessageSave::picSubDir,
                                                  &DBMessageSave::type0Extension1,
                                                  &DBMessageSave::type0Extension3,
                                                  &DBMessageSave::type1Extension1,
                                                  &DBMessageSave::type1Extension2,
                                                  &DBMessageSave::type1Extension3,
                                                  &DBMessageSave::type1VideoRotate,
                                                  &DBMessageSave::type2Extension1,
                                                  &DBMessageSave::type2Extension2,
                                                  &DBMessageSave::type3Extension1,
                                                  &DBMessageSave::type3Extension2,
                                                  &DBMessageSave::type4Extension2,
                                                  &DBMessageSave::type4AtList,
                                                  &DBMessageSave::type5Extension1,
                                                  &DBMessageSave::type5Extension2,
                                                  &DBMessageSave::type5Extension3,
                                                  &DBMessageSave::type13Extension1,
                                                  &DBMessageSave::type13Extension2,
                                                  &DBMessageSave::type20Extension1,
                                                  &DBMessageSave::type44Extension1,
                                                  &DBMessageSave::type44Extension2,
                                                  &DBMessageSave::type47Extension1,
                                                  &DBMessageSave::type62Extension1};

/// Messages of every type with every kind of text in every field, a repeated id and a repeated message id, in three
/// chats, one of which has an older table that lacks most columns.
QList<DBMessageSave> awkwardMessages()
{
    // The name "old" leads to the table msgrecord_old, which the test makes beforehand with two
    // columns only.
    const QStringList chats{"bob", "a-b@x", "old"};
    QList<DBMessageSave> messages;
    // The 79 types are dealt to the chats in turn: 27 to bob and 26 to each of the others. The + 1
    // in the indexes keeps them from being negative for type -1.
    for (int type = -1; type <= 77; ++type) {
        DBMessageSave m;
        m.message_type = type;
        m.unique_jid = chats[(type + 1) % chats.size()];
        m.id = "id" + QString::number(type);
        // Every fifth type takes a text from kTexts as its messageid. A text returns after 40
        // types, which is another chat because 40 is no multiple of 3, so none is skipped by
        // accident.
        m.messageid = type % 5 == 0 ? kTexts[(type / 5) % std::size(kTexts)] : "m" + QString::number(type);
        // Shifting by the type moves each field through all eight texts within eight consecutive
        // types.
        for (int field = 0; field < kTextFields.size(); ++field)
            m.*kTextFields[field] = kTexts[(field + type + 1) % std::size(kTexts)];
        m.readed = type % 4;
        m.bIsSecurity = type % 2;
        m.type0Number = m.type38Number = m.type43Number = m.type51Number = type * 7;
        messages.append(m);
    }
    // messages[3] has type 2 and belongs to bob, so its copy passes the messageid look-up and
    // fails on the primary key. The copy of messages[4] in a-b@x has a new id but a known
    // messageid, and is skipped silently.
    DBMessageSave repeatedId = messages[3];
    repeatedId.messageid = "another";
    DBMessageSave repeatedMessageId = messages[4];
    repeatedMessageId.id = "another";
    messages.append({repeatedId, repeatedMessageId});
    return messages;
}

/// Every row of the chat tables, each value in hex with its type, and the ERROR lines without their origin.
QStringList storedExactly(const QString& file, const QStringList& errors)
{
    QStringList rows;
    // In LIKE the underscore stands for any one character, so the pattern takes the chat tables
    // and leaves out msgrecord itself.
    for (const QString& table : queryFile(
             file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'msgrecord_%' ORDER BY name")) {
        QStringList columns;
        // typeof() tells a null from an empty text, and hex() shows the exact bytes, so neither
        // difference can hide behind a text conversion.
        for (const QString& column : queryFile(file, "SELECT name FROM pragma_table_info('" + table + "')"))
            columns.append(QString("typeof(%1) || ':' || hex(%1)").arg(column));
        rows.append(table + ": " +
                    queryFile(file, "SELECT " + columns.join(" || ' ' || ") + " FROM \"" + table + "\" ORDER BY rowid")
                        .join('\n'));
    }
    // The origin in front of "]: " differs because the two ways log from different places; the
    // rest must be equal.
    for (const QString& error : errors)
        rows.append(error.section("]: ", 1));
    return rows;
}

} // namespace

TEST_F(MessageSaving, BoundOnSqliteItselfAMessageIsStoredAndToldAsThroughQtSql)
{
    const QList<DBMessageSave> messages = awkwardMessages();
    // The file is removed before the account is opened, so that both ways start from a new one.
    // The last step drops the log lines of the setup, which would otherwise be counted.
    const auto freshFile = [&] {
        QFile::remove(accountFile("localDataNew.db"));
        openAccount("me");
        messageSql("CREATE TABLE msgrecord_old(id VARCHAR(20) PRIMARY KEY, messageid VARCHAR(100))");
        takeErrors();
    };

    // Twice, the second time on the statements that the connection kept.
    freshFile();
    saveThroughQtSql(messages);
    saveThroughQtSql(messages);
    const QStringList throughQt = storedExactly(accountFile("localDataNew.db"), takeErrors());
    freshFile();
    save(messages);
    save(messages);
    const QStringList direct = storedExactly(accountFile("localDataNew.db"), takeErrors());

    // Each chat's rows, and a line for each message that the old table cannot take, or whose id is taken.
    ASSERT_EQ(throughQt.size(), 3 + (26 + 1) + (26 + 1 + 3));
    EXPECT_THAT(throughQt.at(3), Holds("has no column named jid Unable to execute statement"));
    // Entry 29 follows three tables and 26 failures of the old table. It is the repeated id, which
    // was appended after all types.
    EXPECT_THAT(throughQt.at(29), Holds("UNIQUE constraint failed: msgrecord_bob.id Unable to fetch row"));
    EXPECT_EQ(direct, throughQt);
}

TEST_F(MessageSaving, KeptStatementsNeitherHoldUpNorOutliveTheClosesOfOtherThreads)
{
    const QString path = accountFile("localDataNew.db");
    // The pool is emptied first, so that the number of descriptors counted here is the one to
    // return to at the end.
    DBConnectPool::closeAllConnections();
    const int idle = descriptorsOn(path);

    // The worker saves batch after batch into the same chats, on statements that its connection keeps, while this
    // thread closes every thread's pooled connection again and again.
    constexpr int kBatches = 30;
    constexpr int kBatchSize = 20;
    for (int batch = 0; batch < kBatches; ++batch) {
        QList<DBMessageSave> messages;
        for (int at = 0; at < kBatchSize; ++at)
            messages.append(message(at % 2 == 0 ? "ann" : "bob", batch * kBatchSize + at));
        worker->batchSaveMessage(messages);
        DBConnectPool::closeAllConnections();
    }
    awaitWorker(worker);
    // This message is saved after the last close and gets the number 30 * 20 = 600, so finding
    // m600 below proves that the worker can still store.
    save({message("ann", kBatches * kBatchSize)});

    // A batch that was stored and then tried again would make the total exceed the number of
    // distinct messageids.
    const QStringList counts = messageSql("SELECT count(*), count(DISTINCT messageid) FROM msgrecord_ann");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].section('|', 0, 0), counts[0].section('|', 1, 1)) << "no message stored twice";
    EXPECT_EQ(stored("count(*) FROM msgrecord_ann WHERE messageid = 'm600'"), "1");
    // SQLite keeps a connection and its file open while a prepared statement on it is not
    // finalized, so a kept statement left over would raise the count above idle.
    DBConnectPool::closeAllConnections();
    EXPECT_EQ(descriptorsOn(path), idle) << "every closed connection let go of its file";
}
