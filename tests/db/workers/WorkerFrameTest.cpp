#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"

#include <QSet>

#include <future>

using testing::ElementsAre;

using WorkerFrame = AccountFixture;

TEST(WorkerInstance, IsNullWithoutAContextAndOneForAllThreadsWithIt)
{
    EXPECT_EQ(SessionDBOperateThread::instance(), nullptr);

    TestContext host;
    std::vector<std::future<SessionDBOperateThread*>> askers(8);
    for (auto& asker : askers)
        asker = std::async(std::launch::async, SessionDBOperateThread::instance);

    SessionDBOperateThread* const worker = host.context().getSessionDBOperateThread();
    ASSERT_NE(worker, nullptr);
    for (auto& asker : askers)
        EXPECT_EQ(asker.get(), worker);
}

TEST_F(WorkerFrame, OnlyDuuAndAgentWorkersLiveOnTheApplicationsThread)
{
    const QSet<QThread*> threads{QThread::currentThread(), BasicInfoDBOperateThread::instance()->thread(),
                                 DBMessageOperateThread::instance()->thread(),
                                 SessionDBOperateThread::instance()->thread()};
    EXPECT_EQ(threads.size(), 4);
    EXPECT_EQ(DuuDBOperateThread::instance()->thread(), QThread::currentThread());
    EXPECT_EQ(AgentDBOperateThread::instance()->thread(), QThread::currentThread());
}

TEST_F(WorkerFrame, FirstWorkerServesTheNextAccountAndAnswersOnTheReceiversThread)
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    worker->initConnect();
    QObject receiver;
    QList<bool> answers;
    QObject::connect(worker, &DBMessageOperateThread::signal_checkMessageDBResult, &receiver, [&](bool writable) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        answers.append(writable);
    });
    worker->checkMessageDB();
    awaitWorker(worker);

    openAccount("other");
    messageSql("DROP TABLE msgrecord");
    EXPECT_EQ(DBMessageOperateThread::instance(), worker);
    worker->checkMessageDB();
    awaitWorker(worker);

    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(WorkerFrame, DestructorWaitsForTheRequestThatRuns)
{
    std::promise<void> running;
    std::atomic<bool> finished = false;
    {
        BasicInfoDBOperateThread worker;
        QObject::connect(&worker, &BasicInfoDBOperateThread::signal_checkMessageDBResult, [&] {
            running.set_value();
            basicInfoSql("VACUUM");
            finished = true;
        });
        worker.checkMessageDB();
        running.get_future().wait();
    }
    EXPECT_TRUE(finished);
}
