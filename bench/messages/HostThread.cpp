// What the host's thread waits for while the message worker stores batch after batch, as at sign-in.
#include "../Ratio.h"
#include "History.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/Transaction.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

constexpr int kQueuedBatches = 60;
constexpr int kHostStores = 10;
constexpr int kLongBatch = 20'000;
constexpr int kWindowSize = 20;

using Milliseconds = std::vector<double>;

double longest(const Milliseconds& times)
{
    return *std::max_element(times.begin(), times.end());
}

double nthOf(Milliseconds times, double fraction)
{
    const size_t nth = std::min(times.size() - 1, size_t(fraction * times.size()));
    std::nth_element(times.begin(), times.begin() + nth, times.end());
    return times[nth];
}

template <typename Work>
double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

/// An account whose message file is new, with one batch stored so that a read finds something.
class NewAccount
{
public:
    NewAccount()
    {
        m_account.signIn("host");
        QFile::remove(m_account.accountFile("localDataNew.db"));
        m_account.openAccount("host");
        DBMessage::saveMessage(kHistory.batch(0));
    }

    static constexpr History kHistory{kLongBatch + kQueuedBatches * History::kBatchSize, 50};

private:
    TestAccount m_account;
};

QList<DBMessageSave> longBatch()
{
    QList<DBMessageSave> messages;
    for (int index = 1; messages.size() < kLongBatch; ++index)
        messages.append(NewAccount::kHistory.batch(index));
    return messages;
}

DBMessageOperateThread* worker()
{
    return DBMessageOperateThread::instance();
}

/// Queues the batches, and answers a flag that the worker sets once it has stored them all.
std::shared_ptr<std::atomic<bool>> queue(const QList<QList<DBMessageSave>>& batches)
{
    for (const QList<DBMessageSave>& batch : batches)
        worker()->batchSaveMessage(batch);
    auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        worker(), [done] { *done = true; }, Qt::QueuedConnection);
    return done;
}

QList<QList<DBMessageSave>> queuedBatches()
{
    QList<QList<DBMessageSave>> batches;
    for (int index = 1; index <= kQueuedBatches; ++index)
        batches.append(NewAccount::kHistory.batch(index));
    return batches;
}

/// A host-thread read of a chat's newest messages, timed.
double hostRead()
{
    return millisecondsOf([] {
        const QString chatId = History::chatId(0);
        DBMessage::getLastMessageByJid(DBMessage::tableNameForChat(chatId), "me", chatId,
                                       NewAccount::kHistory.messageCount, kWindowSize, {}, 0, /*older*/ true);
    });
}

Milliseconds readsUntil(const std::atomic<bool>& done)
{
    Milliseconds reads;
    while (!done)
        reads.push_back(hostRead());
    awaitWorker(worker());
    return reads;
}

/// Each batch stored on this thread; what it took, and what its commit alone took.
struct Timed
{
    Milliseconds whole;
    Milliseconds commits;
};

Timed storeHere(const QList<QList<DBMessageSave>>& batches)
{
    Timed timed;
    for (const QList<DBMessageSave>& batch : batches) {
        QElapsedTimer timer;
        timer.start();
        sql::Transaction outer(DBMsgRecord::getThreadDatabase());
        DBMessage::saveMessage(batch); // Joins the outer transaction, which commits it.
        timed.commits.push_back(millisecondsOf([&] { outer.commit(); }));
        timed.whole.push_back(timer.nsecsElapsed() / 1e6);
    }
    return timed;
}

/// The host's stores of one message each, timed.
Milliseconds hostStores()
{
    Milliseconds stores;
    for (int store = 0; store < kHostStores; ++store) {
        DBMessageSave sent = NewAccount::kHistory.batch(0).first();
        sent.messageid = sent.id = "sent" + QString::number(store);
        stores.push_back(millisecondsOf([&] { DBMessage::saveMessage({sent}); }));
    }
    return stores;
}

void hostStoresBehindAQueue(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        const auto done = queue(queuedBatches());
        const Milliseconds stores = hostStores();
        if (*done)
            qFatal("The worker ran out of batches before the host's stores ended");
        awaitWorker(worker());
        state.counters[Ratio::kCost] = longest(stores);
    }
}

/// What a host's store cannot help waiting for, its turn coming while a batch has just begun: the rest of that batch,
/// and then its own store, which is mostly its commit.
void hostStoreFloor(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        const double batch = nthOf(storeHere(queuedBatches()).whole, 0.5);
        state.counters[Ratio::kCost] = batch + nthOf(hostStores(), 0.5);
    }
}

void hostReadsBehindBatches(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        state.counters[Ratio::kCost] = nthOf(readsUntil(*queue(queuedBatches())), 0.99);
    }
}

void medianCommit(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        state.counters[Ratio::kCost] = nthOf(storeHere(queuedBatches()).commits, 0.5);
    }
}

void hostReadsBehindALongBatch(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        state.counters[Ratio::kCost] = longest(readsUntil(*queue({longBatch()})));
    }
}

void longBatchCommit(benchmark::State& state)
{
    for (auto _ : state) {
        const NewAccount account;
        state.counters[Ratio::kCost] = longest(storeHere({longBatch()}).commits);
    }
}

const Ratio kHostStore("host-store", 1.1, hostStoresBehindAQueue, hostStoreFloor);
const Ratio kHostRead("host-read", 2, hostReadsBehindBatches, medianCommit);
const Ratio kHostReadLong("host-read-long", 2, hostReadsBehindALongBatch, longBatchCommit);

} // namespace
