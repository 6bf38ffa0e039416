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
