// What a crash leaves behind: a host killed at any moment while its workers save batches, or while it opens an older
// account.
#include "db/DB.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/message/DBMessage.h"
#include "support/AccountFixture.h"
#include "support/StoredFormat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <map>
#include <optional>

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

namespace {

constexpr int kKillsWhileOpening = 32;
constexpr int kMostKills = 8 * kKillsWhileOpening;
constexpr int kOlderRows = 30;

/// The tables of a file in the stored format, as CREATE statements.
QStringList storedTables(const QString& file)
{
    return storedFormat()[file].filter(QRegularExpression("^CREATE TABLE "));
}

QString tableName(const QString& create)
{
    return create.section(' ', 2).section('(', 0, 0);
}

} // namespace

class KilledWhileAnOlderAccountOpens : public ClosedAccountFixture
{
protected:
    static inline const QStringList kSplitOffFiles{"sessionManager.db", "duuInfo.db"};

    /// The account as an older client leaves it: basicInfo.db alone, with the session and duu tables, each holding
    /// kOlderRows rows, and the stamps of both files.
    void prepareOlderAccount()
    {
        for (const QString& name : QDir(accountFile("")).entryList(QDir::Files))
            QFile::remove(accountFile(name));
        QStringList statements{"CREATE TABLE last_time(sessionId VARCHAR(40) primary key, lastTime VARCHAR(20))",
                               "INSERT INTO last_time VALUES ('session_set', 's'), ('myDuuMsg_version', '7')"};
        for (const QString& file : kSplitOffFiles) {
            for (const QString& create : storedTables(file)) {
                const QString table = tableName(create);
                if (table == "last_time")
                    continue;
                const QString key = create.section('(', 1).section(' ', 0, 0);
                statements << create << numberedRows(table, key, kOlderRows);
            }
        }
        prepareFile(accountFile("basicInfo.db"), statements);
    }

    /// Each table of the two files with its count of rows, and their stamps.
    QStringList takenOver()
    {
        QStringList counts;
        for (const QString& file : kSplitOffFiles) {
            for (const QString& create : storedTables(file)) {
                const QString table = tableName(create);
                const QString count = table == "last_time" ? "SELECT group_concat(stamp) FROM (SELECT sessionId || '=' "
                                                             "|| lastTime AS stamp FROM last_time ORDER BY 1)"
                                                           : "SELECT count(*) FROM " + table;
                counts += file + ' ' + table + ' ' + queryFile(accountFile(file), count).value(0);
            }
        }
        return counts;
    }

    QStringList complete()
    {
        QStringList counts;
        for (const QString& file : kSplitOffFiles) {
            for (const QString& create : storedTables(file)) {
                const QString table = tableName(create);
                const QString stamps = file == "duuInfo.db" ? "myDuuMsg_version=7" : "all_session=,session_set=s";
                counts += file + ' ' + table + ' ' + (table == "last_time" ? stamps : QString::number(kOlderRows));
            }
        }
        return counts;
    }

    /// Runs the opener, and kills it so long after it said that it is ready, unless it ends first. Answers how long it
    /// took from ready to opened, or nothing when it was killed.
    std::optional<qint64> openUntilKilled(qint64 microseconds)
    {
        QProcess opener;
        opener.start(OPEN_OLDER_ACCOUNT, QStringList());
        while (!opener.canReadLine() && opener.waitForReadyRead(-1)) {
        }
        EXPECT_EQ(opener.readLine().trimmed(), "ready");
        QElapsedTimer sinceReady;
        sinceReady.start();
        if (microseconds >= 0) {
            QThread::usleep(static_cast<unsigned long>(microseconds));
            opener.kill();
        }
        opener.waitForFinished(-1);
        if (opener.exitStatus() == QProcess::CrashExit)
            return std::nullopt;
        EXPECT_EQ(opener.readLine().trimmed(), "opened");
        return sinceReady.nsecsElapsed() / 1000;
    }
};

TEST_F(KilledWhileAnOlderAccountOpens, TheNextOpenHasEverySessionAndDuuRow)
{
    prepareOlderAccount();
    const std::optional<qint64> opening = openUntilKilled(-1);
    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(takenOver(), complete());

    // Kills spread over the open, until enough of them have landed while the two files were being made and took
    // over their rows: on a loaded machine an opener may be killed before it gets that far.
    int killedHalfWay = 0;
    for (int kill = 0; kill < kMostKills && killedHalfWay < kKillsWhileOpening; ++kill) {
        const qint64 moment = *opening * (kill % kKillsWhileOpening) / kKillsWhileOpening;
        SCOPED_TRACE(QString("killed %1 µs after it was ready").arg(moment));
        prepareOlderAccount();
        if (openUntilKilled(moment))
            continue;
        bool hasBegun = false;
        for (const QString& file : kSplitOffFiles)
            hasBegun = hasBegun || QFile::exists(accountFile(file));
        killedHalfWay += hasBegun;

        openAccount("me");
        DB::closeAllDB();
        EXPECT_EQ(takenOver(), complete());
        for (const QString& file : kSplitOffFiles)
            EXPECT_THAT(queryFile(accountFile(file), "PRAGMA integrity_check"), ElementsAre("ok")) << file;
    }
    EXPECT_EQ(killedHalfWay, kKillsWhileOpening);
}
