// How long the library waits for a file that another process holds locked, and what it tells.
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/Connections.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "support/AccountFixture.h"
#include "support/OtherProcesses.h"
#include "whole/Messages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSemaphore>

#include <cerrno>
#include <functional>
#include <future>
#include <memory>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Times saves, opens and closes on the test's own thread while a WriteLock holds a database file,
// then compares the error lines logged meanwhile. takeErrors() hands over the lines gathered since
// its last call, so a test empties it before the step it judges. Saves given to a worker run on
// that worker's queue, and awaitWorker() or DB::closeAllDB() has to come before their result is
// read. Other tests here provoke a table that cannot be made, a removed file and a mount without
// locks, and look at the same error lines.
class BehindALock : public AccountFixture
{
protected:
    static constexpr int kTimeoutMs = 200;
    /// Far more than one wait takes on a loaded machine, far less than a wait for each statement.
    static constexpr qint64 kOneWaitAtMostMs = 5 * kTimeoutMs;
    /// Far more than anything that a test waits for takes.
    static constexpr int kAtMostMs = 30'000;

    // The timeout is set first and the account reopened after it, so that the connections a test
    // uses are opened under the short timeout. The last call drops what the reopening logged.
    BehindALock()
    {
        setBusyTimeout(kTimeoutMs);
        DB::closeAllDB();
        openAccount("me");
        takeErrors();
    }

    // Wall time on the calling thread. Work that is merely queued for a worker counts only if the
    // callable also waits for that worker.
    static qint64 millisecondsOf(const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.elapsed();
    }

    /// Messages of four chats that have no table yet.
    static QList<DBMessageSave> newChats(const QString& prefix)
    {
        QList<DBMessageSave> messages;
        // Chat 0 gets ids 0 to 9, chat 3 gets 30 to 39: forty messages with no id shared between
        // chats.
        for (int chat = 0; chat < 4; ++chat)
            messages += numberedMessages(prefix + QString::number(chat), chat * 10, 10);
        return messages;
    }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
};

TEST_F(BehindALock, ABatchOfNewChatsWaitsOnceAndSaysWhyOnce)
{
    // The same batch goes by both roads: through the worker's queue, where awaitWorker() brings
    // the wait into the measured time, and straight on the calling thread.
    const std::pair<const char*, std::function<void(const QList<DBMessageSave>&)>> savers[] = {
        {"worker",
         [&](const QList<DBMessageSave>& messages) {
             worker->batchSaveMessage(messages);
             awaitWorker(worker);
         }},
        {"direct", &DBMessage::saveMessage},
    };
    // IMMEDIATE keeps other writers out but lets readers in. Outside WAL mode EXCLUSIVE refuses
    // readers too, so there a save can be stopped at its first read.
    for (const char* mode : {"IMMEDIATE", "EXCLUSIVE"}) {
        for (const auto& [name, save] : savers) {
            const QString prefix = QString(mode) + name;
            // Connections that have not read the file yet, as after a sign-in.
            DB::closeAllDB();
            openAccount("me");
            takeErrors();
            {
                const WriteLock other(accountFile("localDataNew.db"), mode);
                ASSERT_TRUE(other.isHeld());
                // The init-capture is needed because a structured binding cannot be captured by
                // its plain name before C++20.
                EXPECT_LT(millisecondsOf([&, &save = save] { save(newChats(prefix)); }), kOneWaitAtMostMs)
                    << mode << ' ' << name;
                // The number of lines shows what the time alone cannot: one wait for each of the
                // four chats would take 4 × 200 = 800 ms, still under the bound of 1000 ms.
                EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("开始事务失败"), Holds("database is locked"))))
                    << mode << ' ' << name;
            }
            EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE name LIKE '" + prefix + "%'"),
                        ElementsAre("0"));
        }
    }
}

TEST_F(BehindALock, ASignOutWaitsOnceForEachHeldFileAndDropsTheBatchesBehindIt)
{
    // The first batch of each worker meets the lock and fails, which leaves 10 - 1 = 9 behind it.
    // The "9 requests of" expected below changes with this number.
    constexpr int kBatches = 10;
    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    // The tables exist, so that only the batches write.
    worker->batchSaveMessage(numberedMessages("chat", 0, 1));
    contacts->batchSaveFriendInfoList(numberedContacts("first", 1, "first"));
    awaitWorker(worker);
    awaitWorker(contacts);
    takeErrors();

    const WriteLock messagesHeld(accountFile("localDataNew.db"));
    const WriteLock contactsHeld(accountFile("basicInfo.db"));
    ASSERT_TRUE(messagesHeld.isHeld() && contactsHeld.isHeld());
    // The two workers are held until the sign-out has marked their queues, which is before it delivers the duu
    // worker's on this thread.
    const auto marked = std::make_shared<QSemaphore>();
    // Queued ahead of the batches, these calls block both workers, so the batches pile up behind
    // them. The lambdas share ownership of the semaphore, which therefore outlives a worker still
    // waiting on it, and the time limit keeps a failed test from hanging.
    for (QObject* held : {static_cast<QObject*>(worker), static_cast<QObject*>(contacts)})
        QMetaObject::invokeMethod(
            held, [marked] { marked->tryAcquire(1, kAtMostMs); }, Qt::QueuedConnection);
    // Releases two permits, one for each blocked worker.
    QMetaObject::invokeMethod(
        DuuDBOperateThread::instance(), [marked] { marked->release(2); }, Qt::QueuedConnection);
    // get() returns once all twenty requests are made, so they are queued before the sign-out
    // begins.
    std::async(std::launch::async, [&] {
        for (int batch = 0; batch < kBatches; ++batch) {
            // Batch 0 has ids 10 to 19 and batch 9 has 100 to 109, so none repeats id 0, which is
            // already stored.
            worker->batchSaveMessage(numberedMessages("chat", 10 * (batch + 1), 10));
            contacts->batchSaveFriendInfoList(numberedContacts(QString::number(batch) + '-', 10, "held"));
        }
    }).get();

    // One wait for each file is 2 × 200 = 400 ms even when taken in turn; a wait for each of the
    // twenty batches would be 4000 ms.
    EXPECT_LT(millisecondsOf([] { DB::closeAllDB(); }), kOneWaitAtMostMs);
    const auto droppedBehind = [](const char* file) {
        return AllOf(Holds(file), Holds("is held by another process past the busy timeout, 9 requests of"));
    };
    // Two lines for each file, in no fixed order because two workers write them.
    EXPECT_THAT(takeErrors(), UnorderedElementsAre(AllOf(Holds("开始事务失败"), Holds("database is locked")),
                                                   AllOf(Holds("开始事务失败"), Holds("database is locked")),
                                                   droppedBehind("/localDataNew.db"), droppedBehind("/basicInfo.db")));
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("1"));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"), ElementsAre("1"));
}

TEST_F(BehindALock, AChatWhoseTableCannotBeMadeIsToldOnceInABatch)
{
    DBMessage::saveMessage(numberedMessages("a", 0, 1)); // Its index takes the name of chat "a_index1"'s table.
    // SQLite keeps tables and indexes in one namespace, so the table of "a_index1" is refused. Its
    // three messages must give one error line, not three.
    QList<DBMessageSave> batch = numberedMessages("a_index1", 1, 3) + numberedMessages("b", 4, 2);
    worker->batchSaveMessage(batch);
    awaitWorker(worker);

    EXPECT_THAT(takeErrors(), ElementsAre(Holds("DBMessage::createMessageTableByChatUid error")));
    // The chat that failed does not take the rest of its batch with it.
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord_b"), ElementsAre("4", "5"));
}

TEST_F(BehindALock, OpeningAnAccountWaitsOnceForALockedFileAndLeavesItClosed)
{
    const struct
    {
        const char* file;
        std::function<bool()> isOpen;
    } files[] = {
        {"basicInfo.db", [] { return DB::getDatabase().isOpen(); }},
        {"localDataNew.db", [] { return DBMsgRecord::getDatabase().isOpen(); }},
        {"sessionManager.db", [] { return SessionDBManager::getDatabase().isOpen(); }},
        {"duuInfo.db", [] { return DuuDBManager::getDatabase().isOpen(); }},
        {"agentDataNew.db", [] { return AgentDBManager::getDatabase().isOpen(); }},
        {"UserInfo.db", [] { return CAllUserInfoDB::getDatabase().isOpen(); }},
    };
    for (const auto& [file, isOpen] : files) {
        DB::closeAllDB();
        takeErrors();
        // UserInfo.db lies in the common data folder, not in the account's.
        const QString path =
            QString(file) == "UserInfo.db" ? CommonFun::getEnvDataFolder() + "/UserInfo.db" : accountFile(file);
        const WriteLock other(path, "EXCLUSIVE");
        ASSERT_TRUE(other.isHeld());

        bool basicInfoOpened = false;
        bool allUsersOpened = false;
        const qint64 waited = millisecondsOf([&] {
            basicInfoOpened = DB::openDB("me", baseFolder(), true);
            allUsersOpened = CAllUserInfoDB::openDB();
            SessionDBManager::openDB("me", baseFolder());
            DuuDBManager::openDB("me", baseFolder());
            AgentDBManager::openDB({}, "me", baseFolder());
        });
        EXPECT_LT(waited, kOneWaitAtMostMs) << file;
        // The result speaks for basicInfo.db alone: with localDataNew.db held it is still true,
        // though the message database stays closed.
        EXPECT_EQ(basicInfoOpened, QString(file) != "basicInfo.db");
        EXPECT_EQ(allUsersOpened, QString(file) != "UserInfo.db");
        EXPECT_FALSE(isOpen()) << file;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("开始事务失败"), Holds("database is locked")))) << file;
    }
    // The last lock ended with its loop pass, so a fresh open must succeed without a word.
    DB::closeAllDB();
    openAccount("me");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(BehindALock, ADirectSaveIntoARemovedFileIsToldOnceAndStoredInTheFileMadeAnew)
{
    worker->batchSaveMessage(numberedMessages("chat", 0, 2));
    awaitWorker(worker);
    ASSERT_TRUE(QFile::remove(accountFile("localDataNew.db")));

    // The host's thread, which never opened a pooled connection to the file, finds it gone: told once, and opened
    // anew with its tables on the road that the workers take, before the batch begins.
    DBMessage::saveMessage(numberedMessages("chat", 2, 2));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("was moved or removed")));

    worker->batchSaveMessage(numberedMessages("chat", 4, 2));
    awaitWorker(worker);
    EXPECT_THAT(takeErrors(), IsEmpty());
    // Ids 0 and 1 went with the removed file; 2 and 3 come from the direct save, 4 and 5 from the
    // worker, which writes to the new file as well.
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord_chat"), ElementsAre("2", "3", "4", "5"));
}

TEST_F(BehindALock, AMountThatRefusesLocksIsToldAsSuch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Before what the parent preloads, if anything (the ThreadSanitizer runs preload their runtime and Qt shim).
    const QString preloaded = environment.value("LD_PRELOAD");
    // The loader searches preloaded libraries in order, so NO_LOCKS goes first. The variable is
    // set for the child process alone.
    environment.insert("LD_PRELOAD", preloaded.isEmpty() ? QString(NO_LOCKS) : NO_LOCKS + QString(":") + preloaded);
    // The sanitizers' runtime would otherwise insist on coming first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    QProcess opener;
    opener.setProcessEnvironment(environment);
    opener.start(OPEN_WITHOUT_LOCKS, QStringList());
    ASSERT_TRUE(opener.waitForFinished(60'000));
    EXPECT_EQ(opener.readAllStandardOutput().trimmed(), "refused") << opener.readAllStandardError().toStdString();

    // SQLite says "locked"; the line says why.
    const QStringList errors =
        QString::fromUtf8(readFile(homePath("open-without-locks.log"))).split('\n').filter("[ERROR]");
    EXPECT_THAT(errors, ElementsAre(AllOf(Holds("database is locked"), Holds("，系统错误:"),
                                          Holds(QString("(errno %1)").arg(ENOLCK)))));
}
