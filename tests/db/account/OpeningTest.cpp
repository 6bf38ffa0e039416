/*
 * Opens, reopens, refuses and closes accounts, then judges the result from outside the openers: by
 * the files on disk, the rows read from them by path, the log, and the connection names that Qt
 * has registered. openAll runs the openers in a fixed order and passes on the first one's answer,
 * so the log and the connections have to tell how the others fared. takeErrors empties what it
 * returns, so a check sees just the errors logged since the last call.
 */
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/contacts/DBLastTime.h"
#include "db/message/DBMsgRecord.h"
#include "support/AccountFixture.h"

#include <QDir>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class Opening : public ClosedAccountFixture
{
protected:
    // UserInfo.db is left out because it lies in the shared data folder and not in the account's.
    static inline const QStringList kFiles{"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db",
                                           "agentDataNew.db"};

    /// Calls every opener of an account, and answers as the first does.
    bool openAll(const QString& accountId)
    {
        const bool opened = DB::openDB(accountId, baseFolder(), true);
        SessionDBManager::openDB(accountId, baseFolder());
        DuuDBManager::openDB(accountId, baseFolder());
        AgentDBManager::openDB({}, accountId, baseFolder());
        return opened;
    }

    QStringList tableCounts()
    {
        QStringList counts;
        for (const QString& file : kFiles)
            counts += queryFile(accountFile(file), "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        return counts;
    }
};

TEST_F(Opening, NewAccountIsPrivateAndLogsItsSteps)
{
    ASSERT_TRUE(openAll("me"));

    // 0x77 covers Qt's bits for the group (0x70) and for others (0x07). A file that its owner
    // alone may read and write gives 0x6600, which leaves 0.
    for (const QString& file : kFiles)
        EXPECT_EQ(QFile::permissions(accountFile(file)) & 0x77, 0) << file;

    QStringList steps;
    // section keeps all that follows the first "]: ", so a line that ends in "]:  DB::openDB"
    // becomes " DB::openDB" with its leading space. ElementsAre then demands these steps in this
    // order and no other info line.
    for (const QString& line : logLines().filter("[INFO]"))
        steps.append(line.section("]: ", 1));
    EXPECT_THAT(steps, ElementsAre(" DB::openDB", " DBMsgRecord::initOpenMsgDataBase:begin",
                                   " DBMsgRecord::initOpenMsgDataBase:1", " DBMsgRecord::isExistTable:begin",
                                   " DBMsgRecord::isExistTable:end", " DBMsgRecord::initOpenMsgDataBase:end",
                                   " DBMsgRecord::initOpenMsgDataBase", " DB::createTable"));
    // The session list's stamp is seeded once, into the session file, by its own set-up.
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(queryFile(accountFile("sessionManager.db"), "SELECT * FROM last_time"), ElementsAre("all_session|"));
}

TEST_F(Opening, WithoutCreatingMakesOnlyTheLoginTable)
{
    EXPECT_FALSE(DB::openDB("me", baseFolder(), false));
    EXPECT_FALSE(QDir(accountFile("")).exists());

    // A file of no bytes is a valid, empty database to SQLite, so the open finds a file and need
    // not make one.
    writeFile(accountFile("basicInfo.db"), "");
    EXPECT_TRUE(DB::openDB("me", baseFolder(), false));
    EXPECT_THAT(basicInfoSql("SELECT name FROM sqlite_master WHERE type = 'table'"), ElementsAre("loginInfo"));
    EXPECT_FALSE(DBMsgRecord::getDatabase().isValid());
}

TEST_F(Opening, SameFileAgainKeepsItsConnectionPoolAndWorker)
{
    openAll("me");
    const auto kept = [this] {
        return std::tuple(DB::getDatabase().connectionName(), AgentDBManager::getDatabase().connectionName(),
                          context().getDBConnectPool(), context().getBasicInfoDBOperateThread());
    };
    const auto before = kept();
    // Just the address is kept, for a comparison; the second opening puts another worker in its
    // place, so it must not be followed after that.
    const DBMessageOperateThread* messageWorker = context().getDBMessageOperateThread();

    EXPECT_TRUE(openAll("me"));
    EXPECT_EQ(kept(), before);
    EXPECT_NE(context().getDBMessageOperateThread(), messageWorker);
}

TEST_F(Opening, EachAccountHasAllItsTablesAndOnlyItsOwnRows)
{
    openAccount("a");
    const QStringList complete = tableCounts();
    DB::closeAllDB();
    // Both values arrive while no file is open. They must be in a's file after its next opening,
    // and b, opened in between, must not get them: its group time still reads "-1".
    DBLastTime::updateLatestGroupTime("late for a");
    DBLastTime::updateLatestSessionSettingTime("late for a");

    openAccount("b");
    EXPECT_EQ(tableCounts(), complete);
    EXPECT_EQ(DBLastTime::getLatestGroupTime(), "-1");
    DBLastTime::updateLatestGroupTime("b");
    DBLastTime::updateLatestSessionSettingTime("b");
    EXPECT_EQ(DBLastTime::getLatestSessionSettingTime(), "b");

    openAccount("a");
    EXPECT_EQ(DBLastTime::getLatestGroupTime(), "late for a");
    EXPECT_EQ(DBLastTime::getLatestSessionSettingTime(), "late for a");
}

TEST_F(Opening, FailureLeavesNothingRegistered)
{
    openAccount("a");
    signIn("b");
    // A folder at the path of each file makes SQLite fail to open it. Account a was open before,
    // so the empty list of connections below also shows that a failed opening lets go of the
    // earlier account's.
    for (const QString& file : kFiles)
        QDir().mkpath(accountFile(file));
    CAllUserInfoDB::closeDB();
    const QString allUsers = CommonFun::getEnvDataFolder() + "/UserInfo.db";
    ASSERT_TRUE(QFile::remove(allUsers) && QDir().mkpath(allUsers));

    EXPECT_FALSE(openAll("b"));
    EXPECT_FALSE(CAllUserInfoDB::openDB());
    DBMsgRecord::initOpenMsgDataBase(accountFile(""));

    EXPECT_THAT(logLines().last(), Holds("m_MsgRecordDB.open() fail"));
    EXPECT_THAT(QSqlDatabase::connectionNames(), IsEmpty());
    EXPECT_THAT(
        (std::vector{context().getBasicInfoDatabase(), context().getMessageDatabase(), context().getSessionDatabase(),
                     context().getDuuDatabase(), context().getAgentDatabase(), context().getUserInfoDatabase()}),
        testing::Each(nullptr));
}

TEST_F(Opening, IdThatLeavesTheBaseFolderIsRefused)
{
    openAccount("me");
    const QStringList before = QSqlDatabase::connectionNames();
    const QStringList ids{"", ".", "..", "../thief", "a/b", "a\\b"};
    for (const QString& id : ids)
        EXPECT_FALSE(openAll(id)) << id;

    EXPECT_THAT(QSqlDatabase::connectionNames(), testing::UnorderedElementsAreArray(before));
    EXPECT_THAT(QDir(baseFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("me"));
    EXPECT_THAT(QDir(baseFolder() + "/..").entryList({"*.db", "thief"}), IsEmpty());
    // Each of the four openers says why it opened nothing.
    EXPECT_EQ(takeErrors().filter("account id").size(), 4 * ids.size());
}

TEST_F(Opening, ClosingUnregistersEveryConnection)
{
    openAccount("me");
    DB::closeAllDB();
    EXPECT_THAT(QSqlDatabase::connectionNames(), IsEmpty());
    EXPECT_FALSE(DB::getDatabase().isValid());
    EXPECT_FALSE(DB::isExistTable("loginInfo"));

    // With every connection gone, checkDBWritable still has to answer true, and after closeDB none
    // may be left over from it.
    EXPECT_TRUE(DB::checkDBWritable());
    DB::closeDB();
    EXPECT_THAT(QSqlDatabase::connectionNames(), IsEmpty());
}

TEST_F(Opening, AnOpenThatFailsSaysWhy)
{
    EXPECT_FALSE(DB::openDB("me", baseFolder(), false));
    EXPECT_THAT(logLines().last(), AllOf(Holds("[INFO]"), Holds("basicInfo.db"), Holds("not to be made")));

    // A file that SQLite cannot read.
    QDir().mkpath(accountFile("basicInfo.db"));
    EXPECT_FALSE(DB::openDB("me", baseFolder(), true));
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("basicInfo.db does not open"), Holds("unable to open"))));

    // A folder that cannot be made.
    signIn("blocked");
    // The file takes the name that the account's folder needs, so the failure comes a step earlier
    // than above: there the database did not open, here its place cannot be made.
    writeFile(baseFolder() + "/blocked", "a file where the folder goes");
    EXPECT_FALSE(DB::openDB("blocked", baseFolder(), true));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("basicInfo.db cannot be made")));
}
