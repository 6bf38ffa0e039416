// What a crash leaves behind: a host killed at any moment while its workers save batches.
#include "db/DB.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/message/DBMessage.h"
#include "support/AccountFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <map>

using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

namespace {

constexpr int kRuns = 20;
constexpr int kBatchSize = 30;
constexpr int kShortestLife = 10;
constexpr int kLongestLife = 50;
const QStringList kSharedChats{"chat0", "chat1"};

using BatchSizes = std::map<QString, int>;

QStringList namesOf(const BatchSizes& batches)
{
    QStringList names;
    for (const auto& [name, size] : batches)
        names.append(name);
    return names;
}

} // namespace

class KilledAtAnyMoment : public ClosedAccountFixture
{
protected:
    /// Runs the saver until it is ready, lets it save for so long and kills it. Returns the batches that it had
    /// stored by its own account.
    QStringList saveUntilKilled(int run, int milliseconds)
    {
        QProcess saver;
        saver.start(SAVE_BATCHES_UNTIL_KILLED, {QString::number(run), QString::number(kBatchSize)});
        while (!saver.canReadLine() && saver.waitForReadyRead(-1)) {
        }
        EXPECT_TRUE(saver.canReadLine()) << "The saver ended before it was ready";
        QThread::msleep(milliseconds);
        saver.kill();
        saver.waitForFinished(-1);
        EXPECT_EQ(saver.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(saver.exitCode(), SIGKILL);

        QStringList stored;
        while (saver.canReadLine())
            stored.append(QString::fromLatin1(saver.readLine()).trimmed());
        return stored;
    }

    QStringList allFiles() const
    {
        QStringList files{CommonFun::getEnvDataFolder() + "/UserInfo.db"};
        for (const char* name :
             {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"})
            files.append(accountFile(name));
        return files;
    }

    BatchSizes storedContactBatches()
    {
        BatchSizes batches;
        for (const QString& row : basicInfoSql("SELECT nickname, count(*) FROM localfriendNew GROUP BY nickname"))
            batches[row.section('|', 0, 0)] = row.section('|', 1).toInt();
        return batches;
    }
};

TEST_F(KilledAtAnyMoment, EveryFileStaysSoundEveryBatchWholeOrAbsentAndTheAccountOpens)
{
    BatchSizes contactBatches;
    BatchSizes messageBatches;
    for (int run = 0; run < kRuns; ++run) {
        const int life = QRandomGenerator::global()->bounded(kShortestLife, kLongestLife + 1);
        SCOPED_TRACE(QString("run %1, killed %2 ms after it was ready").arg(run).arg(life));
        const QStringList reported = saveUntilKilled(run, life);
        ASSERT_THAT(reported, Not(IsEmpty()));

        for (const QString& file : allFiles())
            EXPECT_THAT(queryFile(file, "PRAGMA integrity_check"), ElementsAre("ok")) << file;
        contactBatches = storedContactBatches();
        EXPECT_THAT(contactBatches, Each(Pair(_, kBatchSize)));

        openAccount("me");
        messageBatches.clear();
        for (const DBMessageSave& message : DBMessage::getAllMessages(0, true))
            ++messageBatches[message.sender];
        EXPECT_THAT(messageBatches, Each(Pair(_, kBatchSize)));
        // A batch made the table of its own chat, or left no table.
        QStringList batchChats = DBMessage::getAllMsgTableChatIds();
        for (const QString& shared : kSharedChats)
            batchChats.removeOne(shared);
        batchChats.sort();
        EXPECT_EQ(batchChats, namesOf(messageBatches));
        EXPECT_EQ(DBLocalFriend::getFriendInfoByJid(reported.last() + "-0").vcardInfo.nickname, reported.last());
        DB::closeAllDB();

        for (const QString& batch : reported) {
            EXPECT_THAT(messageBatches, Contains(Key(batch)));
            EXPECT_THAT(contactBatches, Contains(Key(batch)));
        }
    }
    // Each run stored at least the batch that made the saver ready.
    EXPECT_GE(messageBatches.size(), std::size_t{kRuns});
    EXPECT_GE(contactBatches.size(), std::size_t{kRuns});
}
