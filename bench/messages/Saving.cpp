#include "../Ratio.h"
#include "History.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/Transaction.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <map>

namespace {

constexpr int kMessages = 100'000;

using Batches = QList<QList<DBMessageSave>>;

void saveThroughWorker(const Batches& batches)
{
    for (const QList<DBMessageSave>& batch : batches)
        DBMessageOperateThread::instance()->batchSaveMessage(batch);
    awaitWorker(DBMessageOperateThread::instance());
}

/// The store's two statements for a chat, in bare Qt SQL.
class BareChatWriter
{
public:
    BareChatWriter(const QSqlDatabase& db, const QString& chatId) : m_find(db), m_insert(db)
    {
        m_find.setForwardOnly(true);
        m_find.prepare("SELECT 1 FROM msgrecord_" + chatId + " WHERE messageid = ?");
        m_insert.prepare("INSERT INTO msgrecord_" + chatId + " VALUES (?" + QString(", ?").repeated(24) + ')');
    }

    void save(const DBMessageSave& m)
    {
        m_find.addBindValue(m.messageid);
        const bool isStored = m_find.exec() && m_find.next();
        m_find.finish();
        if (isStored)
            return;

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

void saveBare(const Batches& batches)
{
    QSqlDatabase db = DBMsgRecord::getThreadDatabase();
    for (const QList<DBMessageSave>& batch : batches) {
        db.transaction();
        std::map<QString, BareChatWriter> writers;
        for (const DBMessageSave& message : batch)
            writers.try_emplace(message.unique_jid, db, message.unique_jid).first->second.save(message);
        db.commit();
    }
}

/// Leaves the account just opened, as at sign-in: the chats' tables exist, are empty, and are not yet known.
void openWithEmptyChats(TestAccount& account, int chatCount)
{
    account.signIn("saver");
    QFile::remove(account.accountFile("localDataNew.db"));
    account.openAccount("saver");
    {
        sql::Transaction tables(DBMsgRecord::getDatabase());
        for (int chat = 0; chat < chatCount; ++chat)
            DBMessage::createMessageTableByChatUid(DBMessage::tableNameForChat(History::chatId(chat)), tables);
        tables.commit();
    }
    account.openAccount("saver");
}

template <void (*Save)(const Batches&), int ChatCount>
void saving(benchmark::State& state)
{
    const History history{kMessages, ChatCount};
    Batches batches;
    for (int index = 0; index < history.batchCount(); ++index)
        batches.append(history.batch(index));

    for (auto _ : state) {
        state.PauseTiming();
        {
            TestAccount account;
            openWithEmptyChats(account, ChatCount);
            state.ResumeTiming();
            Save(batches);
            state.PauseTiming();
            if (DBMessage::getAllMessages(kMessages - 1, /*all*/ false).size() != 1)
                qFatal("Not every message was stored once");
        }
        state.ResumeTiming();
    }
}

enum Peak { AfterATenth, AtTheEnd };

/// One run gives both sides all their repetitions: unlike time, memory does not vary with the machine's load.
double peakKibibytes(Peak peak)
{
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
const Ratio kSaveManyChats("save-many-chats", 1.5, saving<saveThroughWorker, 2000>, saving<saveThroughWorker, 50>);
const Ratio kMemory("memory", 1.2, memory<AtTheEnd>, memory<AfterATenth>);

} // namespace
