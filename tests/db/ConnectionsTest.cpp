/*
 * Checks the database connections of an account: the pooled ones, given out by thread and kind,
 * the main ones, which stay with the thread that opened them, and what happens to both when a
 * thread ends, an account changes or the pool is released. Much of it runs work in other threads
 * and then compares connection names, open descriptors or rows with what is expected. The last
 * tests cover write probes, remembered tables, maintenance calls and the naming of main
 * connections.
 */
#include "db/Connections.h"

#include "context/UserConfig.h"
#include "db/AgentDBManager.h"
#include "db/DB.h"
#include "db/DBConnectPool.h"
#include "db/DuuDBManager.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/Sql.h"
#include "support/AccountFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

using Connections = AccountFixture;

namespace {

template <typename Work>
auto inThread(Work work)
{
    // The launch policy is needed: without it the work may be deferred and run in the calling
    // thread at get(), where it would see that thread's connections.
    return std::async(std::launch::async, work);
}

} // namespace

TEST_F(Connections, PoolHasOneForEachThreadAndKind)
{
    const auto name = [] { return DBMsgRecord::getThreadDatabase().connectionName(); };
    EXPECT_EQ(name(), "MessageRecordThread" + QString::number(quintptr(QThread::currentThreadId())));
    // The calling thread lives on while the other runs, so their ids, and with them the names,
    // differ.
    EXPECT_NE(inThread(name).get(), name());

    // Any kind that names no pooled file is basic info's, the one that marks a file without them included.
    for (const int unknown : {7, -1, -2})
        EXPECT_EQ(DBConnectPool::openConnection(unknown).connectionName(), DB::getThreadDatabase().connectionName())
            << unknown;
    EXPECT_EQ(DBConnectPool::openConnection(DuuMsgThread).databaseName(), accountFile("duuInfo.db"));
    EXPECT_EQ(DBConnectPool::openConnection(AgentMsgThread).databaseName(), accountFile("agentDataNew.db"));
}

TEST_F(Connections, PoolNeedsAPathAndAPoolObject)
{
    // The pool takes the paths as they were when the account was opened.
    UserConfig::instance()->messageDbPath.clear();
    // The cleared path has no effect yet; the reopening below hands it to the pool, which then
    // gives an invalid message connection.
    EXPECT_TRUE(DBMsgRecord::getThreadDatabase().isValid());
    ASSERT_TRUE(DB::openDB("me", baseFolder(), false));
    EXPECT_FALSE(DBMsgRecord::getThreadDatabase().isValid());

    ASSERT_TRUE(DB::getThreadDatabase().isOpen());
    // Without a pool object there is no connection to give, and those it had opened are gone from
    // Qt's list.
    CommonFun::releaseDBConnectPool();
    EXPECT_FALSE(DB::getThreadDatabase().isValid());
    EXPECT_THAT(QSqlDatabase::connectionNames().filter("Thread"), IsEmpty());
}

// A host that releases the pool while one of its threads asks it for connections: each connection is opened before the
// release closes them, or refused, and none stays open once the pool is released.
TEST_F(Connections, APoolReleasedWhileAnotherThreadAsksForConnections)
{
    std::atomic<bool> done{false};
    auto asking = inThread([&] {
        while (!done)
            DB::getThreadDatabase();
        // Asked once more after the last release, when there is no pool, so the answer must be
        // invalid.
        return DB::getThreadDatabase().isValid();
    });
    for (int release = 0; release < 50; ++release) {
        context().setDBConnectPool(new DBConnectPool);
        // Leaves the other thread time to open a connection from this pool, so that the release
        // has something to close.
        QThread::usleep(200);
        CommonFun::releaseDBConnectPool();
    }
    done = true;
    EXPECT_FALSE(asking.get());
    EXPECT_THAT(QSqlDatabase::connectionNames().filter("Thread"), IsEmpty());
}

// Threads that come and go, as a host's short-lived ones: each opens connections of its own, pooled and not, and
// they close as it ends. A later thread that is given the same id opens its own, and the descriptors stay level.
TEST_F(Connections, AThreadsConnectionsCloseAsItEndsAndTheNextThreadOpensItsOwn)
{
    const QString messages = accountFile("localDataNew.db");
    const QString basicInfo = accountFile("basicInfo.db");
    const QStringList namesBefore = QSqlDatabase::connectionNames();
    const int descriptorsBefore = descriptorsOn(messages) + descriptorsOn(basicInfo);
    QSet<quintptr> ids;
    for (int round = 0; round < 20; ++round) {
        std::thread([&] {
            // The handles live only as long as this loop, so the test holds none when the thread
            // ends.
            for (const QSqlDatabase& connection :
                 {DBMsgRecord::getThreadDatabase(), DB::getThreadDatabase(), DB::getDatabase()}) {
                // Qt allows a connection to be used only in the thread that created it, so one
                // left by an earlier thread of the same id would fail here.
                EXPECT_EQ(connection.driver()->thread(), QThread::currentThread()) << connection.connectionName();
                EXPECT_THAT(sql::texts(connection, "SELECT count(*) FROM sqlite_master"), testing::SizeIs(1));
            }
            ids.insert(quintptr(QThread::currentThreadId()));
        }).join();
        EXPECT_THAT(QSqlDatabase::connectionNames(), testing::UnorderedElementsAreArray(namesBefore));
        EXPECT_EQ(descriptorsOn(messages) + descriptorsOn(basicInfo), descriptorsBefore);
    }
    // Makes sure that an id came up again in the 20 rounds; otherwise the case of a reused id was
    // not tested.
    EXPECT_LT(ids.size(), 20) << "no thread was given an id that another had before";
}

TEST_F(Connections, MainOneStaysWithTheThreadThatOpenedIt)
{
    const QString main = DuuDBManager::getDatabase().connectionName();
    EXPECT_TRUE(main.startsWith("VelmoraIMDuu"));
    // In the thread that opened the account, the main connection also serves as the thread's own.
    EXPECT_EQ(DuuDBManager::getThreadDatabase().connectionName(), main);

    inThread([&] {
        const QSqlDatabase own = DuuDBManager::getDatabase();
        EXPECT_NE(own.connectionName(), main);
        EXPECT_EQ(own.databaseName(), accountFile("duuInfo.db"));
        // Asking twice in one thread gives the same connection, not a second one.
        EXPECT_EQ(own.driver(), DuuDBManager::getDatabase().driver());
    }).get();

    DuuDBManager::closeDB();
    // After the closing, another thread is refused too and does not open the file again.
    EXPECT_FALSE(inThread(DuuDBManager::getDatabase).get().isValid());
    EXPECT_THAT(QSqlDatabase::connectionNames().filter("VelmoraIMDuu"), IsEmpty());
}

TEST_F(Connections, ThreadsReadAndWriteAtOnceWithoutLosingARow)
{
    const auto work = [] {
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(sql::run(DB::getThreadDatabase(), "INSERT INTO localfileinfonew (type) VALUES (?)", round));
            EXPECT_TRUE(
                sql::run(AgentDBManager::getThreadDatabase(), "INSERT INTO videoinfo (picUrl) VALUES (?)", round));
            // By now this thread alone has inserted round + 1 rows, so the count must exceed round
            // whatever the others do. It is read through getDatabase, though the row went in
            // through getThreadDatabase.
            EXPECT_GT(sql::texts(DB::getDatabase(), "SELECT type FROM localfileinfonew").size(), round);
        }
    };
    std::array threads{inThread(work), inThread(work), inThread(work), inThread(work)};
    // The calling thread works as a fifth: 5 threads with 20 rounds each make the 100 rows
    // expected in both tables.
    work();
    for (auto& thread : threads)
        thread.get();

    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfileinfonew"), ElementsAre("100"));
    EXPECT_THAT(agentSql("SELECT count(*) FROM videoinfo"), ElementsAre("100"));
}

TEST_F(Connections, ClosingWaitsForABatchThatRuns)
{
    std::promise<void> begun;
    auto committed = inThread([&] {
        sql::Transaction batch(DB::getThreadDatabase());
        // Signals only once the transaction exists, so that the closing below meets a batch under
        // way.
        begun.set_value();
        for (int row = 0; row < 5000; ++row)
            sql::insert(batch, "deletedfriendnew", {{"jid", row}});
        return bool(batch.commit());
    });
    begun.get_future().wait();
    // Has to wait for the commit: a batch cut off here would fail to commit or lose its 5000 rows.
    DB::closeAllDB();

    EXPECT_TRUE(committed.get());
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM deletedfriendnew"), ElementsAre("5000"));
}

TEST_F(Connections, WriteProbesLeaveNoRowAndSeeAMissingTable)
{
    EXPECT_TRUE(DB::checkDBWritable());
    EXPECT_TRUE(DBMsgRecord::checkMessageDB());
    // The probes have to prove that writing works without leaving a trace in the account's data.
    EXPECT_THAT(basicInfoSql("SELECT jid FROM latestfriendnew"), IsEmpty());
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord"), IsEmpty());

    messageSql("DROP TABLE msgrecord");
    EXPECT_FALSE(DBMsgRecord::checkMessageDB());
}

TEST_F(Connections, KnownTablesAreForgottenWithTheirFile)
{
    // A quoted SQL name in which the doubled quote stands for one, so the table is called
    // chat_a"b.
    const QString table = R"("chat_a""b")";
    // The "no" given here must not be remembered, since the table is created next and has to be
    // found.
    EXPECT_FALSE(DBMsgRecord::isTableExistCached(table));
    messageSql("CREATE TABLE " + table + "(x)");
    agentSql("CREATE TABLE " + table + "(x)");
    EXPECT_TRUE(DBMsgRecord::isTableExistCached(table));
    EXPECT_TRUE(AgentDBManager::isTableExistCached(table));
    EXPECT_TRUE(context().containsMsgTable(table));

    // The other account has files of its own without these tables, so remembered names would be
    // wrong for it.
    openAccount("other");
    EXPECT_FALSE(DBMsgRecord::isTableExistCached(table));
    EXPECT_FALSE(AgentDBManager::isTableExistCached(table));
}

TEST_F(Connections, MaintenanceOperations)
{
    messageSql("INSERT INTO msgrecord (id, content) VALUES ('1', 'it''s %1')");
    // The searched text holds a quote and a %1, which would break a statement put together from
    // text; "it's %1" without it leaves "it".
    EXPECT_TRUE(DBMsgRecord::replaceColumnText(DBMsgRecord::getDatabase(), "msgrecord", "content", "'s %1", QString()));
    EXPECT_THAT(messageSql("SELECT content FROM msgrecord"), ElementsAre("it"));
    EXPECT_FALSE(DB::replaceColumnText(DB::getDatabase(), "absent", "content", "a", "b"));

    const QStringList before = QSqlDatabase::connectionNames();
    DBMsgRecord::removeDataBaseKey();
    // The call must leave no connection of its own behind.
    EXPECT_THAT(QSqlDatabase::connectionNames(), testing::UnorderedElementsAreArray(before));

    QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
    reader.setDatabaseName(accountFile("absent.db"));
    // The result is true for a file that is absent and false for the account's message file, so it
    // does not read as success. Through the latter a DELETE then fails.
    EXPECT_TRUE(DBMsgRecord::openReadOnly(reader));
    reader.setDatabaseName(accountFile("localDataNew.db"));
    EXPECT_FALSE(DBMsgRecord::openReadOnly(reader));
    EXPECT_FALSE(sql::run(reader, "DELETE FROM msgrecord"));
}

TEST_F(Connections, AMainConnectionsNameIsNeverOneThatIsTaken)
{
    constexpr int kOpenings = 50; // Several within one millisecond.
    QSet<QString> names;
    for (int opening = 0; opening < kOpenings; ++opening) {
        const QString name = mainConnectionName("VelmoraIMTest");
        EXPECT_TRUE(QRegularExpression(R"(^VelmoraIMTest\d\d:\d\d:\d\d\.\d{3}(\.\d+)?$)").match(name).hasMatch())
            << name;
        // Registered before the next name is asked for, so that it counts as taken. Qt would
        // replace a connection added again under the same name.
        QSqlDatabase::addDatabase("QSQLITE", name);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), kOpenings);
    // Qt's list of connections is shared by the whole process, so the test clears its entries.
    for (const QString& name : names)
        QSqlDatabase::removeDatabase(name);
}
