// Writers of one file in one process take turns, and the host's thread is not starved by a busy worker.
#include "db/Connections.h"
#include "db/DB.h"
#include "db/SessionDBManager.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/Sql.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <future>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kShortTimeoutMs = 100;

} // namespace

class WritersTakeTurns : public AccountFixture
{
protected:
    WritersTakeTurns()
    {
        setBusyTimeout(kShortTimeoutMs);
        DB::closeAllDB(); // Connections take the busy timeout when they open.
        openAccount("me");
        takeErrors();
    }
    ~WritersTakeTurns() override { setBusyTimeout(30'000); }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
};

TEST_F(WritersTakeTurns, HostStoresBehindABusyWorkerAreAllStored)
{
    // Far more work than the busy timeout, in batches that each end well within it.
    constexpr int kBatches = 250;
    constexpr int kBatchSize = 300;
    for (int batch = 0; batch < kBatches; ++batch)
        worker->batchSaveMessage(numberedMessages("history", batch * kBatchSize, kBatchSize));

    constexpr int kStores = 20;
    for (int store = 0; store < kStores; ++store) {
        DBMessage::saveMessage(numberedMessages("sent", store, 1));
        DBMessage::updateMessageStatus("me", "sent", QString::number(store), "delivered");
    }
    awaitWorker(worker);

    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(messageSql("SELECT count(*), group_concat(DISTINCT msgStatus) FROM msgrecord_sent"),
                ElementsAre(QString("%1|delivered").arg(kStores)));
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_history"),
                ElementsAre(QString::number(kBatches * kBatchSize)));
}

TEST_F(WritersTakeTurns, AThreadInABatchStillWritesThroughItAndFailsOnItsOtherConnection)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    EXPECT_TRUE(sql::run(batch, "INSERT INTO msgrecord (id) VALUES ('batch')"));
    // Its own lock: the turn is this thread's already, and SQLite refuses the second writer.
    const sql::Result other = sql::run(DBMsgRecord::getDatabase(), "INSERT INTO msgrecord (id) VALUES ('other')");
    EXPECT_FALSE(other);
    EXPECT_THAT(other.error(), Holds("database is locked"));
    other.markLogged();
    EXPECT_TRUE(batch.commit());
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord"), ElementsAre("batch"));
}

TEST_F(WritersTakeTurns, TwoThreadsInBatchesOfTwoFilesWaitingForEachOtherEndBoth)
{
    basicInfoSql("CREATE TABLE crossing (thread)");
    sessionSql("CREATE TABLE crossing (thread)");
    std::promise<void> bothBegun[2];
    const auto crossing = [&](int self, const QSqlDatabase& own, const std::function<QSqlDatabase()>& other) {
        sql::Transaction batch(own);
        bothBegun[self].set_value();
        bothBegun[1 - self].get_future().wait();
        // Each waits for the other's turn, no longer than the busy timeout; one of them may then get it.
        sql::run(other(), "INSERT INTO crossing VALUES (?)", self).markLogged();
        return bool(batch.commit());
    };
    auto basic = std::async(std::launch::async, [&] {
        return crossing(0, DB::getThreadDatabase(), [] { return SessionDBManager::getThreadDatabase(); });
    });
    auto session = std::async(std::launch::async, [&] {
        return crossing(1, SessionDBManager::getThreadDatabase(), [] { return DB::getThreadDatabase(); });
    });
    EXPECT_TRUE(basic.get());
    EXPECT_TRUE(session.get());
}
