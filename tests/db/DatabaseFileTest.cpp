// The owner of the connections to the six files: what a fault of a file costs, and who waits for whom.
#include "db/DatabaseFile.h"

#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/Sql.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <QFile>
#include <QSemaphore>

#include <chrono>
#include <cstdlib>
#include <future>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using namespace std::chrono_literals;

/// Long enough for any wait that ends by itself on a loaded machine; a wait that lasts longer is a hang.
constexpr auto kAHang = 20s;

/// A set-up that holds the set-up lock until it is let go.
struct HeldSetUp
{
    static inline QSemaphore entered{0};
    static inline QSemaphore letGo{0};

    static void makeTables()
    {
        entered.release();
        letGo.acquire();
        // Then it writes, as a set-up does, which takes a use of the connections.
        sql::Transaction batch(DB::getThreadDatabase());
        sql::run(batch, "INSERT INTO localfileinfonew (type) VALUES (1)");
        batch.commit();
    }
};

template <typename Work>
auto inThread(Work work)
{
    return std::async(std::launch::async, work);
}

/// Fails, and ends the process at once, when the future is not ready in time: its threads would hold it for ever.
template <typename Future>
void expectDoneInTime(Future& future, const char* what)
{
    if (future.wait_for(kAHang) == std::future_status::ready)
        return;
    ADD_FAILURE() << what << " hangs";
    std::fprintf(stderr, "%s hangs\n", what);
    std::_Exit(1);
}

QList<DBMessageSave> messages(int first, int count)
{
    return numberedMessages("chat", first, count);
}

} // namespace

class DatabaseFileOwner : public AccountFixture
{
protected:
    ~DatabaseFileOwner() override
    {
        // The messages file serves the other tests with its own set-up again.
        DatabaseFile::messages().setUp(&DBMsgRecord::createMsgRecordTable);
    }

    void awaitMessages() { awaitWorker(DBMessageOperateThread::instance()); }

    /// Another thread sets a file up and holds the set-up lock until HeldSetUp::letGo; a thread that carries out a
    /// request, as a worker does, holds its use of the connections; a table is due. Then meanwhile runs, and the
    /// request asks for a connection.
    template <typename Meanwhile>
    void requestBesideASetUp(Meanwhile meanwhile)
    {
        setUp = inThread([] { DatabaseFile::messages().setUp(&HeldSetUp::makeTables); });
        HeldSetUp::entered.acquire();
        request = inThread([this] {
            const sql::ConnectionUse use(sql::ConnectionUse::Scope::Request);
            inUse.release();
            asks.acquire();
            return DBMsgRecord::getThreadDatabase().isOpen();
        });
        inUse.acquire();
        DatabaseFile::basicInfo().markTablesMissing();
        meanwhile();
        asks.release();
    }

    std::future<void> setUp;
    std::future<bool> request;

private:
    QSemaphore inUse;
    QSemaphore asks;
};

TEST_F(DatabaseFileOwner, AGetterInsideAUseNeverWaitsForASetUp)
{
    requestBesideASetUp([] {});
    const bool isDoneInTime = request.wait_for(kAHang) == std::future_status::ready;
    HeldSetUp::letGo.release();
    EXPECT_TRUE(isDoneInTime);
    EXPECT_TRUE(request.get());
    expectDoneInTime(setUp, "the set-up");

    // The table that was due is made at the next connection handed out outside a use.
    EXPECT_TRUE(DB::getThreadDatabase().isOpen());
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfileinfonew WHERE type = 1"), ElementsAre("1"));
}

TEST_F(DatabaseFileOwner, AReopenBesideAUseAndASetUpEndsForAll)
{
    // Beside the set-up that will write and the request, a third thread holds the connections idle, as a reopen does,
    // and waits for the request.
    std::future<void> reopen;
    requestBesideASetUp([&] { reopen = inThread([] { const sql::ConnectionsIdle idle; }); });
    // Whatever comes first now, the set-up's write, the use's request or the reopen's wait, all end.
    HeldSetUp::letGo.release();
    expectDoneInTime(request, "the thread in a use");
    expectDoneInTime(reopen, "the reopen");
    expectDoneInTime(setUp, "the set-up");
    EXPECT_TRUE(request.get());
}

TEST_F(DatabaseFileOwner, AFileRemovedBeforeAnyPooledConnectionOpenedTakesEveryLaterBatch)
{
    for (const bool hostUsedItFirst : {false, true}) {
        SCOPED_TRACE(hostUsedItFirst ? "only the host's thread wrote before" : "nobody wrote before");
        openAccount(hostUsedItFirst ? "host" : "nobody");
        if (hostUsedItFirst)
            DBMessage::saveMessage(messages(0, 2));
        takeErrors();
        ASSERT_TRUE(QFile::remove(accountFile("localDataNew.db")));

        for (int batch = 1; batch <= 5; ++batch)
            DBMessageOperateThread::instance()->batchSaveMessage(messages(batch * 10, 2));
        awaitMessages();
        // Told once; the host's own next save lands too.
        EXPECT_THAT(takeErrors(), ElementsAre(Holds("was moved or removed")));
        DBMessage::saveMessage(messages(100, 2));
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_THAT(messageSql("SELECT id FROM msgrecord_chat"), SizeIs(12));
    }
}

TEST_F(DatabaseFileOwner, UserInfoComesBackAfterItIsReplacedMovedOrRemoved)
{
    const QString path = DatabaseFile::allUsers().pathIn(CommonFun::getEnvDataFolder());
    ASSERT_TRUE(CAllUserInfoDB::saveUserInfo("enterprise", "before", {}, "uid-0"));
    const auto replace = [&] {
        QFile::copy(path, path + ".copy");
        QFile::remove(path);
        QFile::rename(path + ".copy", path);
    };
    const auto moveAway = [&] { QFile::rename(path, path + ".away"); };
    const auto remove = [&] { QFile::remove(path); };

    int uid = 1;
    for (const auto& fault :
         {std::function<void()>(replace), std::function<void()>(moveAway), std::function<void()>(remove)}) {
        fault();
        // The first save may meet the fault and tell it; every later one is stored in the file at the path.
        CAllUserInfoDB::saveUserInfo("enterprise", "met", {}, "uid-met-" + QString::number(uid));
        takeErrors();
        for (int save = 0; save < 3; ++save, ++uid)
            EXPECT_TRUE(CAllUserInfoDB::saveUserInfo("enterprise", "after", {}, "uid-" + QString::number(uid)));
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_THAT(queryFile(path, "SELECT Uid FROM UserUIDInfo WHERE Uid = 'uid-" + QString::number(uid - 1) + "'"),
                    SizeIs(1));
    }
}

#ifndef NDEBUG
using DatabaseFileOwnerDeathTest = DatabaseFileOwner;

TEST_F(DatabaseFileOwnerDeathTest, ASetUpWaitedForInsideARequestStopsADebugBuildWhateverTheTiming)
{
    // The first edge of the circle that hung: a thread that holds a request's use of the connections waits for the
    // set-up, which a thread waiting for a use may hold. The order stops it at once, with nobody else running.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            const sql::ConnectionUse request(sql::ConnectionUse::Scope::Request);
            DatabaseFile::basicInfo().setUp(+[] {});
        },
        "the set-up of the files \\(rank 30\\) is taken while this thread holds a use of the connections \\(rank 40\\)");
}
#endif
