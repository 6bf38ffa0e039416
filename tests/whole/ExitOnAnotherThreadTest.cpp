// A host whose other thread calls exit while its main thread runs the event loop and a worker has batches queued.
#include "support/AccountFixture.h"

#include <QProcess>

using testing::ElementsAre;

using ExitOnAnotherThread = ClosedAccountFixture;

// The runs share one account, so each has a name of its own, exit0 to exit2, by which its rows are
// told from those of earlier runs.
TEST_F(ExitOnAnotherThread, LeavesAWorkerThatIsStillSavingContactsNothingDestroyed)
{
    constexpr int kRuns = 3;
    // Must equal kBatchSize in ExitOnAnotherThread.cpp, or the remainder below proves nothing.
    constexpr int kBatchSize = 20;
    for (int number = 0; number < kRuns; ++number) {
        const QString run = "exit" + QString::number(number);
        SCOPED_TRACE(run.toStdString());
        QProcess host;
        host.start(EXIT_ON_ANOTHER_THREAD, {run});
        ASSERT_TRUE(host.waitForFinished(-1));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << host.readAllStandardError().toStdString();
        EXPECT_EQ(host.exitCode(), EXIT_SUCCESS);

        EXPECT_THAT(basicInfoSql("PRAGMA integrity_check"), ElementsAre("ok"));
        const QStringList stored = basicInfoSql("SELECT count(*) FROM localfriendNew WHERE nickname = '" + run + "'");
        // How many batches land before the exit is left open, but each must be whole: 0, 40 or
        // 2000 rows pass, while 37 leave a remainder of 17. The batch saved ahead has the nickname
        // exit0-first and is not counted.
        EXPECT_EQ(stored.value(0).toInt() % kBatchSize, 0) << "a batch was stored in part";
    }
}

TEST_F(ExitOnAnotherThread, FromAReceiverOnTheWorkersThreadStoresWhatWaitsBehindTheAnswer)
{
    /// Far more than the run takes on a loaded machine.
    constexpr int kEndsWithinMs = 60'000;
    const QString kRowsOfARun = "1000"; // 20 batches of 50
    for (const QString worker : {"message", "contacts"}) {
        SCOPED_TRACE(worker.toStdString());
        QProcess host;
        host.start(EXIT_FROM_A_RECEIVER, {worker, worker + "-run"});
        const bool ended = host.waitForFinished(kEndsWithinMs);
        // The outcome is kept before the kill, because the wait after it succeeds as well and
        // would hide the hang.
        if (!ended) {
            host.kill();
            host.waitForFinished(-1);
        }
        ASSERT_TRUE(ended) << "the process hangs in exit";
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << host.readAllStandardError().toStdString();
        EXPECT_EQ(host.exitCode(), EXIT_SUCCESS);
    }
    // Fewer than 1000 rows would mean that the exit dropped batches queued behind the answer.
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat WHERE content = 'message-run'"),
                ElementsAre(kRowsOfARun));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew WHERE nickname = 'contacts-run'"),
                ElementsAre(kRowsOfARun));
}
