/*
 * Measures saving a message history through the library's worker against the same work in bare Qt
 * SQL and on the SQLite C API, with few or many chats, and compares the memory peaks of a long
 * run. saving() builds the batches once; each round then opens an account with a new file, runs
 * one saver under Counted, and counts the stored rows. The savers share one signature, so each
 * gets a SqliteCopy, though only saveSqlite() writes to it. The memory figures come from a
 * separate program, run once.
 */
#include "../Ratio.h"
#include "History.h"
#include "Sqlite.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/message/MessageRow.h"
#include "db/sql/Transaction.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <map>
#include <set>

namespace {

int messageCount()
{
    return Ratio::scaled(100'000);
}

using Batches = QList<QList<DBMessageSave>>;

void saveThroughWorker(const Batches& batches, const SqliteCopy&)
{
    for (const QList<DBMessageSave>& batch : batches)
        DBMessageOperateThread::instance()->batchSaveMessage(batch);
    // The batches are only handed over above. Without this wait the measurement would end before
    // they are stored.
    awaitWorker(DBMessageOperateThread::instance());
}

/// The store's two statements for a chat, in bare Qt SQL.
class BareChatWriter
{
public:
    // Prepares both statements once, for all of a chat's messages in a batch. The INSERT has 1 +
    // 24 = 25 placeholders, one for each value in save(). A table name cannot be bound, so it is
    // joined into the text.
    BareChatWriter(const QSqlDatabase& db, const QString& chatId) : m_find(db), m_insert(db)
    {
        m_find.setForwardOnly(true);
        m_find.prepare("SELECT 1 FROM msgrecord_" + chatId + " WHERE messageid = ?");
        m_insert.prepare("INSERT INTO msgrecord_" + chatId + " VALUES (?" + QString(", ?").repeated(24) + ')');
    }

    // Looks the messageid up first and inserts only when it is absent, so a message given twice is
    // stored once.
    void save(const DBMessageSave& m)
    {
        m_find.addBindValue(m.messageid);
        const bool isStored = m_find.exec() && m_find.next();
        // Ends the lookup before the insert and the commit, so no open read is left on the table.
        // The statement stays prepared for the next message.
        m_find.finish();
        if (isStored)
            return;

        // The INSERT names no columns, so this order must be that of the table's columns.
        const QVariant row[] = {m.id,
                                m.jid,
                                m.unique_jid,
                                m.sender,
                                m.time,
                                m.content,
                                m.true_content,
                                m.message_flag,
                                m.title_color,
                                m.message_type,
                                m.receivetime,
                                m.readed,
                                m.senderJid,
                                m.ztime,
                                m.msgStatus,
                                m.burnFlag,
                                m.messageid,
                                m.videoRotate,
                                m.type0Extension1,
                                m.type0Number,
                                m.type0Extension3,
                                m.atlist,
                                m.sequenceId,
                                m.picSubDir,
                                int(m.bIsSecurity)};
        for (const QVariant& value : row)
            m_insert.addBindValue(value);
        m_insert.exec();
    }

private:
    QSqlQuery m_find;
    QSqlQuery m_insert;
};

void saveBare(const Batches& batches, const SqliteCopy&)
{
    QSqlDatabase db = DBMsgRecord::getThreadDatabase();
    for (const QList<DBMessageSave>& batch : batches) {
        db.transaction();
        // Lives for one batch, so each batch prepares its statements anew. try_emplace builds a
        // writer only for a chat that the batch has not met yet, and builds it in place.
        std::map<QString, BareChatWriter> writers;
        for (const DBMessageSave& message : batch)
            writers.try_emplace(message.unique_jid, db, message.unique_jid).first->second.save(message);
        db.commit();
    }
}

/// The store's two statements for a chat on the SQLite C API, binding the values that the store binds.
class SqliteChatWriter
{
public:
    SqliteChatWriter(sqlite3* connection, const QString& table)
        : m_find(connection, "SELECT 1 FROM " + table + " WHERE messageid = ?"),
          m_insert(connection, "INSERT INTO " + table + " VALUES (?" + QString(", ?").repeated(24) + ')')
    {
    }

    void save(const DBMessageSave& m)
    {
        m_find.bind(1, m.messageid);
        const bool isStored = m_find.step();
        // A statement must be reset before it can be bound again, and the lookup must not stay
        // open while the row is inserted.
        m_find.reset();
        if (isStored)
            return;

        // Bound as text, unlike the other numbers. It needs a variable of its own because bind()
        // keeps only a pointer, which must hold until the step below.
        const QString number = QString::number(m.type0Number);
        // Raised before each bind, as SQLite counts parameters from 1: nine texts take 1 to 9,
        // then message_type 10, receivetime 11, readed 12, twelve texts 13 to 24, and bIsSecurity
        // 25.
        int position = 0;
        for (const QString* text : {&m.id, &m.jid, &m.unique_jid, &m.sender, &m.time, &m.content, &m.true_content,
                                    &m.message_flag, &m.title_color})
            m_insert.bind(++position, *text);
        m_insert.bind(++position, m.message_type);
        m_insert.bind(++position, m.receivetime);
        m_insert.bind(++position, m.readed);
        for (const QString* text :
             {&m.senderJid, &m.ztime, &m.msgStatus, &m.burnFlag, &m.messageid, &m.videoRotate, &m.type0Extension1,
              &number, &m.type0Extension3, &m.atlist, &m.sequenceId, &m.picSubDir})
            m_insert.bind(++position, *text);
        m_insert.bind(++position, int(m.bIsSecurity));
        m_insert.step();
        m_insert.reset();
    }

private:
    SqliteStatement m_find;
    SqliteStatement m_insert;
};

/// As the store saves, on a copy of its file: a chat's table is looked for once and made where it is missing, and
/// each batch prepares its chats' statements.
void saveSqlite(const Batches& batches, const SqliteCopy& file)
{
    // Kept across all batches of one call, so sqlite_master is asked once for each table and not
    // once for each message.
    std::set<QString> known;
    const auto ensureTable = [&](const QString& table) {
        if (!known.insert(table).second)
            return;
        SqliteStatement find(file.connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        find.bind(1, table);
        // Accounts from openWithEmptyChats() end here, as their tables came along in the copy.
        // After openWithNewChats() the table is made below, inside the batch's transaction.
        if (find.step())
            return;
        const Table definition = chatTableDefinition(table);
        file.execute(qPrintable(QString("CREATE TABLE %1(%2)").arg(table, definition.columns)));
        for (const Index& index : definition.indexes)
            file.execute(qPrintable(QString("CREATE INDEX %1%2 on %1(%3)").arg(table, index.suffix, index.columns)));
    };
    for (const QList<DBMessageSave>& batch : batches) {
        // Takes the write lock at once, rather than at the first insert after a lookup has begun
        // to read.
        file.execute("BEGIN IMMEDIATE");
        std::map<QString, SqliteChatWriter> writers;
        for (const DBMessageSave& message : batch) {
            const QString table = "msgrecord_" + message.unique_jid;
            // Must come before the writer is built: preparing a statement on a missing table ends
            // the program.
            ensureTable(table);
            writers.try_emplace(message.unique_jid, file.connection, table).first->second.save(message);
        }
        file.execute("COMMIT");
    }
}

/// Leaves the account just opened, as at sign-in: the chats' tables exist, are empty, and are not yet known.
void openWithEmptyChats(TestAccount& account, int chatCount)
{
    account.signIn("saver");
    // Removed before the account opens, so that each round starts with a new file and no rows from
    // the last one.
    QFile::remove(account.accountFile("localDataNew.db"));
    account.openAccount("saver");
    {
        // The block ends the transaction object before the account is opened again.
        sql::Transaction tables(DBMsgRecord::getDatabase());
        for (int chat = 0; chat < chatCount; ++chat)
            DBMessage::createMessageTableByChatUid(DBMessage::tableNameForChat(History::chatId(chat)), tables);
        tables.commit();
    }
    // The second opening is what makes the tables unknown again after they were created through
    // the library.
    account.openAccount("saver");
}

/// Leaves the account just opened with a new message file, which has no chat's table yet.
void openWithNewChats(TestAccount& account, int /*chatCount*/)
{
    // Takes the chat count only to fit the Open parameter of saving().
    account.signIn("saver");
    QFile::remove(account.accountFile("localDataNew.db"));
    account.openAccount("saver");
}

/// How many messages the file holds, one read of every chat's table.
int storedIn(const QString& path, int chatCount)
{
    int stored = 0;
    for (int chat = 0; chat < chatCount; ++chat)
        stored += queryFile(path, "SELECT count(*) FROM msgrecord_" + History::chatId(chat)).value(0).toInt();
    return stored;
}

using Saver = void (*)(const Batches&, const SqliteCopy&);

template <Saver Save, int ChatCount, void (*Open)(TestAccount&, int) = openWithEmptyChats>
void saving(benchmark::State& state)
{
    // Built before the loop, so making the messages is not measured, and every round saves the
    // same ones.
    const History history{messageCount(), ChatCount};
    Batches batches;
    for (int index = 0; index < history.batchCount(); ++index)
        batches.append(history.batch(index));

    for (auto _ : state) {
        state.PauseTiming();
        {
            TestAccount account;
            Open(account, ChatCount);
            const QString path = DBMsgRecord::getDatabase().databaseName();
            {
                // Declared before Counted and so destroyed after it: neither copying the file nor
                // closing the copy is counted. It is made for every saver, and must follow Open,
                // whose tables it takes along.
                const SqliteCopy copy(path);
                const Counted counted(state);
                Save(batches, copy);
            }
            // saveSqlite() writes to the copy and the other savers to the account's own file, so
            // the count must look in the right one. A lost message makes the sum too small, and
            // one stored twice makes it too large.
            if (storedIn(Save == saveSqlite ? SqliteCopy::pathOf(path) : path, ChatCount) != history.messageCount)
                qFatal("Not every message was stored once");
        }
        state.ResumeTiming();
    }
}

// The values are the indexes of the lines that the program prints: 0 for the first peak, 1 for the
// second.
enum Peak { AfterATenth, AtTheEnd };

/// One run gives both sides all their repetitions: unlike time, memory does not vary with the machine's load.
double peakKibibytes(Peak peak)
{
    // Static, so the program runs at the first call and later calls read its kept output. A
    // program that cannot start also fails the wait below, which has no time limit.
    static const QByteArrayList peaks = [] {
        QProcess program;
        program.start(SAVING_PEAKS, QStringList());
        if (!program.waitForFinished(-1) || program.exitCode() != 0)
            qFatal("%s failed: %s", SAVING_PEAKS, program.readAllStandardError().constData());
        return program.readAll().split('\n');
    }();
    return peaks.at(peak).toDouble();
}

template <Peak Which>
void memory(benchmark::State& state)
{
    for (auto _ : state)
        state.counters[Ratio::kCost] = peakKibibytes(Which);
}

const Ratio kSave("save", 1.2, saving<saveThroughWorker, 50>, saving<saveBare, 50>);
const Ratio kSaveSqlite("save-sqlite", 1.2, saving<saveThroughWorker, 50>, saving<saveSqlite, 50>);
// Both sides start without tables here, so the ratio includes creating them and their indexes.
const Ratio kSaveNewChats("save-new-chats-sqlite", 1.2, saving<saveThroughWorker, 50, openWithNewChats>,
                          saving<saveSqlite, 50, openWithNewChats>);
// The same saver on both sides with the same number of messages, so the ratio shows what 2000
// chats cost over 50.
const Ratio kSaveManyChats("save-many-chats", 1.5, saving<saveThroughWorker, 2000>, saving<saveThroughWorker, 50>);
const Ratio kMemory("memory", 1.2, memory<AtTheEnd>, memory<AfterATenth>);

} // namespace
