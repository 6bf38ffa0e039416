// The worker's queue and the account periods: a worker belongs to the account that is open when it is made.
#include "db/workers/DBWorker.h"

#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"
#include "support/FailingCalls.h"
#include "whole/Messages.h"

#include <QSemaphore>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

using WorkerQueue = AccountFixture;

TEST_F(WorkerQueue, AWorkerMadeWhileAnotherAccountOpensStoresInTheAccountThatIsOpen)
{
    constexpr int kRounds = 16;
    constexpr int kMostWorkersARound = 100;
    const QStringList accounts{"a", "b"};
    std::atomic<int> round{-1};
    std::atomic<bool> isOpening{false};
    std::atomic<int> opened{-1};
    QSemaphore requested;

    // Each maker makes workers while the next account's basic file opens, then hands each of them a batch for that
    // account once it is open.
    const auto maker = [&](int number) {
        for (int now = 0; now < kRounds; ++now) {
            while (round < now)
                QThread::yieldCurrentThread();
            std::vector<std::unique_ptr<DBMessageOperateThread>> made;
            while (opened < now) {
                if (isOpening && made.size() < kMostWorkersARound)
                    made.push_back(std::make_unique<DBMessageOperateThread>());
                else
                    QThread::yieldCurrentThread();
            }
            if (made.empty())
                made.push_back(std::make_unique<DBMessageOperateThread>());
            int id = (now * 2 + number) * kMostWorkersARound;
            for (const auto& worker : made)
                worker->batchSaveMessage(numberedMessages("chat", id++, 1, accounts[now % 2]));
            for (const auto& worker : made)
                awaitWorker(worker.get());
            requested.release();
        }
    };
    auto first = std::async(std::launch::async, maker, 0);
    auto second = std::async(std::launch::async, maker, 1);
    for (int now = 0; now < kRounds; ++now) {
        const QString account = accounts[now % 2];
        signIn(account);
        round = now;
        isOpening = true;
        ASSERT_TRUE(DB::openDB(account, baseFolder(), true));
        isOpening = false;
        ASSERT_TRUE(CAllUserInfoDB::openDB());
        SessionDBManager::openDB(account, baseFolder());
        DuuDBManager::openDB(account, baseFolder());
        AgentDBManager::openDB({}, account, baseFolder());
        opened = now;
        requested.acquire(2);
    }
    first.get();
    second.get();

    for (const QString& account : accounts) {
        openAccount(account);
        EXPECT_THAT(messageSql("SELECT DISTINCT content FROM msgrecord_chat"), ElementsAre(account)) << account;
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(WorkerQueue, AWorkerLetGoWhileAnotherThreadMarksEveryQueueIsMarkedOnlyWhileItsThreadRuns)
{
    // Each mark wakes its worker's thread once more after the delay, which is ample for a thread to end.
    failing_calls::Failure lateWakeUps{"sync"};
    lateWakeUps.postDelayUs = 200'000;
    for (const char* mode : {"sign-in", "sign-out", "a-drain-on-another-thread"}) {
        const failing_calls::ChildRun child =
            failing_calls::runUnder(lateWakeUps, LET_WORKERS_GO, {mode}, homePath(QString(mode) + ".log"));
        EXPECT_TRUE(child.hasEndedWell) << mode << ": " << child.standardError.toStdString();
        EXPECT_THAT(child.printed, ElementsAre("done")) << mode;
        // Among them, that the application's thread did not deliver a queue.
        EXPECT_THAT(child.errors, IsEmpty()) << mode;
    }
}
