// What a failed read, write, sync, open, unlink or lock of a database file costs a host: each batch is stored whole or
// told, and one cause is told once. A child carries out one operation under a shim that fails the Nth call of a kind on
// the database files (support/FailingCalls.h), for N over the calls that the operation makes.
#include "db/DB.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBDingLastTime.h"
#include "support/AccountFixture.h"
#include "support/FailingCalls.h"

#include <vector>

using failing_calls::ChildRun;
using failing_calls::Failure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

/// Each N up to the count of calls: every one of the first `dense`, then every `step`th, and the last.
std::vector<long> sweep(long calls, long dense, long step)
{
    std::vector<long> numbers;
    for (long at = 1; at <= calls; at += at < dense ? 1 : step)
        numbers.push_back(at);
    if (!numbers.empty() && numbers.back() != calls)
        numbers.push_back(calls);
    return numbers;
}

/// The lines but those of a connection that did not open, or opened read-only, which it tells itself.
QStringList withoutTheConnectionsOwn(const QStringList& errors)
{
    QStringList others;
    for (const QString& error : errors) {
        if (!error.startsWith("[Connections.cpp:"))
            others.append(error);
    }
    return others;
}

struct Sweep
{
    const char* call;
    bool lastsOn;
    long dense;
    long step;
    QString files = ".db";
};

} // namespace

class FailedCalls : public ClosedAccountFixture
{
protected:
    /// Runs the operation in a child for an account of its own, which is signed in here afterwards.
    ChildRun run(const char* operation, const Failure& failure)
    {
        const QString account =
            testing::UnitTest::GetInstance()->current_test_info()->name() + QString::number(++m_runs);
        const ChildRun child =
            failing_calls::runUnder(failure, FAIL_A_CALL, {operation, account}, homePath(account + ".log"));
        EXPECT_TRUE(child.hasEndedWell) << child.standardError;
        signIn(account);
        return child;
    }

    /// Runs the operation once for each N of the sweep, and hands each run to check(run, description).
    template <typename Check>
    void sweepOver(const char* operation, const Sweep& calls, Check check)
    {
        const long count = run(operation, {calls.call, 0, false, calls.files}).calls();
        ASSERT_GT(count, 0) << calls.call;
        for (const long at : sweep(count, calls.dense, calls.step)) {
            const std::string description = std::string(calls.call) + (calls.lastsOn ? " from the " : " once, the ") +
                                            std::to_string(at) + " of " + std::to_string(count) + " in " +
                                            calls.files.toStdString();
            check(run(operation, {calls.call, at, calls.lastsOn, calls.files}), description);
        }
    }

    /// A batch that is not stored is told in one line; one that is may tell a failure that was got over, such as a
    /// file opened again. A connection that does not open, or opens read-only, tells so itself besides.
    static void expectToldOnceUnless(bool isStored, const ChildRun& child, const std::string& description)
    {
        const QStringList errors = withoutTheConnectionsOwn(child.errors);
        if (isStored)
            EXPECT_THAT(errors, SizeIs(Le(1))) << description;
        else
            EXPECT_THAT(errors, SizeIs(1)) << description;
    }

    /// Opens the account of the last run again, as the host's next start does, and expects every first row that its
    /// tables start with, so that an update of each stamp reads back; and no ERROR line.
    void expectEverySeedRowAtTheNextSignIn(const std::string& description)
    {
        const QString account = CommonFun::getMyJid();
        openAccount(account);
        EXPECT_THAT(basicInfoSql("SELECT (SELECT count(*) FROM cloudimgversion) || (SELECT count(*) FROM "
                                 "promotionimgversion) || (SELECT count(*) FROM dingmsglasttime) || (SELECT count(*) "
                                 "FROM myconcernjidlist)"),
                    ElementsAre("1111"))
            << description;
        EXPECT_THAT(sessionSql("SELECT sessionId FROM last_time"), ElementsAre("all_session")) << description;

        DBCloudImg::updateCloudImgVersion("c");
        DBCloudImg::updatePromotionImgVersion("p");
        DBDingLastTime::updateLastTime("d");
        DBConcernJidList::updateTimeAndJids(account, "j", "");
        DBLastTime::updateLastTime("s");
        EXPECT_THAT(
            (QStringList{DBCloudImg::getCloudImgVersion(), DBCloudImg::getPromotionImgVersion(),
                         DBDingLastTime::getLastTime(), DBConcernJidList::getTime(account), DBLastTime::getLastTime()}),
            ElementsAre("c", "p", "d", "j", "s"))
            << description;
        EXPECT_THAT(takeErrors(), IsEmpty()) << description;
        DB::closeAllDB();
    }

    int messagesIn(const QString& table)
    {
        const QString exists = "SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'";
        return messageSql(exists).value(0) == "0" ? 0 : messageSql("SELECT count(*) FROM " + table).value(0).toInt();
    }

    int m_runs = 0;
};

TEST_F(FailedCalls, ABatchIntoAKnownChatIsStoredWholeOrToldOnceWhicheverCallFails)
{
    // Densely where a look-up fails, which lost the batch untold.
    for (const Sweep& calls :
         {Sweep{"read", false, 100, 1}, Sweep{"write", false, 1, 12}, Sweep{"sync", false, 100, 1},
          Sweep{"open", false, 100, 1}, Sweep{"unlink", false, 100, 1}, Sweep{"lock", false, 1, 3}}) {
        sweepOver("known-chat", calls, [&](const ChildRun& child, const std::string& description) {
            const int stored = messagesIn("msgrecord_known");
            EXPECT_TRUE(stored == 510 || stored == 10) << description << ": " << stored;
            expectToldOnceUnless(stored == 510, child, description);
        });
    }
}

TEST_F(FailedCalls, ABatchIntoNewChatsIsStoredWholeOrToldOnceWhicheverWriteFails)
{
    for (const Sweep& calls :
         {Sweep{"write", false, 2, 60}, Sweep{"write", true, 1, 90}, Sweep{"read", false, 100, 1}}) {
        sweepOver("new-chats", calls, [&](const ChildRun& child, const std::string& description) {
            int stored = 0;
            for (int chat = 0; chat < 50; ++chat)
                stored += messagesIn("msgrecord_new" + QString::number(chat));
            EXPECT_TRUE(stored == 500 || stored == 0) << description << ": " << stored;
            expectToldOnceUnless(stored == 500, child, description);
        });
    }
}

TEST_F(FailedCalls, EachBatchQueuedAtASignOutIsStoredWholeOrToldOnce)
{
    for (const Sweep& calls :
         {Sweep{"read", false, 100, 1, "localDataNew.db"}, Sweep{"read", false, 100, 1, "basicInfo.db"},
          Sweep{"write", false, 1, 13, "localDataNew.db"}}) {
        sweepOver("sign-out", calls, [&](const ChildRun& child, const std::string& description) {
            const int messages = messagesIn("msgrecord_known");
            const int contacts = basicInfoSql("SELECT count(*) FROM localfriendNew").value(0).toInt();
            EXPECT_TRUE(messages == 510 || messages == 10) << description << ": " << messages;
            EXPECT_TRUE(contacts == 510 || contacts == 10) << description << ": " << contacts;
            EXPECT_THAT(withoutTheConnectionsOwn(child.errors), SizeIs((messages == 10) + (contacts == 10)))
                << description;
        });
    }
}

TEST_F(FailedCalls, AFirstSignInWhoseSyncFailsHasEverySeedRowBeforeItsNextConnectionAndTellsItOnce)
{
    sweepOver("first-rows", {"sync", false, 1000, 1}, [&](const ChildRun& child, const std::string& description) {
        EXPECT_EQ(child.number("seeded"), 5) << description;
        EXPECT_THAT(child.errors, SizeIs(Le(1))) << description;
        expectEverySeedRowAtTheNextSignIn(description);
    });
}

TEST_F(FailedCalls, AContactsFileMadeAnewWhoseSyncFailsHasEverySeedRowBeforeItsNextConnection)
{
    sweepOver("remade", {"sync", false, 1000, 1}, [&](const ChildRun& child, const std::string& description) {
        EXPECT_EQ(child.number("seeded"), 5) << description;
        expectEverySeedRowAtTheNextSignIn(description);
    });
}

TEST_F(FailedCalls, FirstRowsThatACutSignInLeftOutAreWrittenBeforeTheNextConnectionOrToldOnce)
{
    // The account's tables without their first rows, as a sign-in cut short between the two left it.
    openAccount("me");
    DB::closeAllDB();
    const auto cutShort = [this] {
        prepareFile(accountFile("basicInfo.db"), {"DELETE FROM cloudimgversion", "DELETE FROM promotionimgversion",
                                                  "DELETE FROM myconcernjidlist", "DELETE FROM dingmsglasttime"});
        prepareFile(accountFile("sessionManager.db"), {"DELETE FROM last_time"});
    };
    const auto openUnder = [this](long at) {
        return failing_calls::runUnder({"sync", at}, FAIL_A_CALL, {"first-rows", "me"},
                                       homePath("me" + QString::number(at) + ".log"));
    };
    cutShort();
    const ChildRun counted = openUnder(0);
    EXPECT_EQ(counted.number("seeded"), 5);
    EXPECT_THAT(counted.errors, IsEmpty());
    ASSERT_GT(counted.calls(), 0);
    for (long at = 1; at <= counted.calls(); ++at) {
        cutShort();
        const ChildRun child = openUnder(at);
        EXPECT_EQ(child.number("seeded"), 5) << "sync " << at;
        EXPECT_THAT(child.errors, SizeIs(Le(1))) << "sync " << at;
        EXPECT_THAT(child.errors.filter("ERROR:the first row of "), SizeIs(child.errors.size())) << "sync " << at;
    }
}

TEST_F(FailedCalls, OpeningANewAccountWhileEveryWriteFailsTellsEachFileOnce)
{
    // The six files of an account and the installation: one line for each at most.
    sweepOver("opening", {"write", true, 2, 60}, [&](const ChildRun& child, const std::string& description) {
        EXPECT_THAT(child.errors, SizeIs(Le(6))) << description;
    });
}

TEST_F(FailedCalls, ADiskWhoseEverySyncFailsTellsEachFileOnceForASession)
{
    const ChildRun child = run("a-session", {"sync", 1, /*lastsOn*/ true});
    // Each file once; and the duu message, whose table could not be made, in its own words.
    EXPECT_THAT(child.errors.filter("Input/output error"), SizeIs(Le(6)));
    EXPECT_THAT(child.errors, SizeIs(Le(7)));
    EXPECT_EQ(messagesIn("msgrecord_known"), 0);
}
