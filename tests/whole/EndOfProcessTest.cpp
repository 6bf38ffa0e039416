// What a host that ends with requests queued leaves behind: it returns from main or calls exit without waiting.
#include "support/AccountFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using testing::ElementsAre;

namespace {

constexpr int kRuns = 4;
const QString kRowsOfARun = "1500"; // 50 batches of 30
const QString kBatchesOfARun = "50";
/// Far longer than any host here takes on a loaded machine: one still running then hangs.
constexpr int kHostLimitMs = 120'000;

} // namespace

class EndingWithRequestsQueued : public ClosedAccountFixture
{
protected:
    /// Runs the host to its end, which must be a clean one.
    void endOnce(const QString& run, const QString& how)
    {
        QProcess host;
        host.start(END_WITH_REQUESTS_QUEUED, {run, how});
        if (!host.waitForFinished(kHostLimitMs)) {
            host.kill();
            host.waitForFinished(-1);
            FAIL() << "the host hangs in its end: " << how.toStdString();
        }
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), EXIT_SUCCESS) << host.readAllStandardError().toStdString();
    }

    void expectSoundFiles()
    {
        for (const char* name : {"basicInfo.db", "localDataNew.db", "sessionManager.db"})
            EXPECT_THAT(queryFile(accountFile(name), "PRAGMA integrity_check"), ElementsAre("ok")) << name;
    }

    /// Ends the host so a few times, each run storing every row that it queued in sound files.
    void endEachRunStoringAll(const QString& how)
    {
        for (int number = 0; number < kRuns; ++number) {
            const QString run = how + QString::number(number);
            SCOPED_TRACE(run.toStdString());
            endOnce(run, how);
            expectSoundFiles();
            EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat WHERE sender = '" + run + "'"),
                        ElementsAre(kRowsOfARun));
            EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew WHERE nickname = '" + run + "'"),
                        ElementsAre(kRowsOfARun));
            EXPECT_THAT(sessionSql("SELECT count(*) FROM message_unread_session WHERE sessionId LIKE '" + run + "-%'"),
                        ElementsAre(kBatchesOfARun));
            EXPECT_THAT(duuSql("SELECT count(*) FROM duumsginfo WHERE msgContent = '" + run + "'"),
                        ElementsAre(kBatchesOfARun));
        }
    }
};

TEST_F(EndingWithRequestsQueued, EveryQueuedWriteIsStoredWhicheverWayTheHostEnds)
{
    for (const QString how : {"return", "exit", "example", "example-exit", "exit-elsewhere"})
        endEachRunStoringAll(how);
}

// What is queued under the first application object, between two and under the second: the first one's end does not
// hang, and the second one has the workers serve again.
TEST_F(EndingWithRequestsQueued, ASecondApplicationObjectStoresWhatWasQueuedBeforeItAndUnderIt)
{
    endEachRunStoringAll("second-application");
}

// Threads of the host that open connections at the same moment between two application objects: the next one still
// ends, and every message is stored.
TEST_F(EndingWithRequestsQueued, ApplicationObjectsEndWhileThreadsOpenConnectionsBetweenThem)
{
    for (const QString run : {"in-turn0", "in-turn1"}) {
        SCOPED_TRACE(run.toStdString());
        endOnce(run, "applications-in-turn");
        EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat WHERE content = '" + run + "'"),
                    ElementsAre("800")); // 100 rounds of 8 threads
    }
}

TEST_F(EndingWithRequestsQueued, WithoutAnApplicationTheDuuAndAgentWorkersServeEveryThread)
{
    endOnce("alone", "no-application");
    EXPECT_THAT(duuSql("SELECT msgContent FROM duumsginfo") + agentSql("SELECT content FROM agentMessage_chat"),
                ElementsAre("alone", "alone"));
}

TEST_F(EndingWithRequestsQueued, WithoutAnApplicationItTellsHowManyRequestsWereNeverCarriedOut)
{
    endOnce("alone", "never-an-application");
    QFile log(QDir::home().filePath("alone.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList errors = QString::fromUtf8(log.readAll()).split('\n').filter("][ERROR]");
    EXPECT_THAT(errors, ElementsAre(Holds("there is no application object, 100 requests were never carried out")));
    EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord_chat'"), ElementsAre("0"));
}
