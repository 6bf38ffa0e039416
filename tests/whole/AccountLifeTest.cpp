// An account's life as a host lives it: signing out beside busy workers, another account signing in while requests
// wait, and files that another program removes or replaces while the account is open.
#include "context/CommonFun.h"
#include "context/UserConfig.h"
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DatabaseFile.h"
#include "db/DuuDBManager.h"
#include "db/FileKind.h"
#include "db/OpenAccount.h"
#include "db/SessionDBManager.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/rooms/DBMuc.h"
#include "db/sessions/DBSession.h"
#include "db/sql/Transaction.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

QList<FriendData> contacts(const QString& prefix, int count, const QString& nickname)
{
    return numberedContacts(prefix, count, nickname);
}

} // namespace

class AccountLife : public AccountFixture
{
protected:
    void awaitAll()
    {
        for (QObject* worker : allWorkers())
            awaitWorker(worker);
    }

    /// Keeps what the two write probes of the contacts and message workers answer, while the receiver lives.
    static void keepWritableAnswers(QObject& receiver, QList<bool>& answers)
    {
        const auto keep = [&answers](bool writable) { answers.append(writable); };
        QObject::connect(BasicInfoDBOperateThread::instance(), &BasicInfoDBOperateThread::signal_checkMessageDBResult,
                         &receiver, keep);
        QObject::connect(DBMessageOperateThread::instance(), &DBMessageOperateThread::signal_checkMessageDBResult,
                         &receiver, keep);
    }

    /// Signs out while the gate holds the workers, and opens it from another thread meanwhile: the sign-out waits for
    /// the queues to be carried out.
    void signOutOpening(WorkerGate& gate)
    {
        std::thread opener([&gate] { gate.open(); });
        DB::closeAllDB();
        opener.join();
    }

    /// One write of each kind through the workers, from another thread, each marked with the account's name.
    void requestOneOfEachKind(const QString& account)
    {
        const auto request = [account] {
            DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", 1, 1, account));
            BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(contacts(account, 1, account));
            BasicInfoDBOperateThread::instance()->saveDingMsg({duu("ding-" + account, account)});
            SessionDBOperateThread::instance()->batchSaveSession({session("queued-" + account)}, false);
            SessionDBOperateThread::instance()->batchSaveSession({session("atonce-" + account)}, true);
            SessionDBOperateThread::instance()->saveUnreadSession("unread-" + account);
            DuuDBOperateThread::instance()->saveDuuMsg(duu("duu-" + account, account));
            AgentDBOperateThread::instance()->saveMessage("me", numberedMessages("chat", 1, 1, account));
        };
        std::async(std::launch::async, request).get();
    }

    /// What the account's files hold of those writes, by kind.
    QStringList storedOfEachKind()
    {
        // A chat table is made by the first message of the chat.
        const auto chat = [](const QString& file, const QString& table, const QString& kind) {
            return queryFile(file, "SELECT 1 FROM sqlite_master WHERE name = '" + table + "'").isEmpty()
                       ? QStringList()
                       : queryFile(file, "SELECT '" + kind + "', content FROM " + table);
        };
        return chat(accountFile("localDataNew.db"), "msgrecord_chat", "message") +
               basicInfoSql("SELECT 'contact', nickname FROM localfriendNew") +
               basicInfoSql("SELECT 'ding', msgContent FROM dingmsginfo") +
               sessionSql("SELECT 'session', sessionId FROM message_session ORDER BY sessionId") +
               sessionSql("SELECT 'unread', sessionId FROM message_unread_session") +
               duuSql("SELECT 'duu', msgContent FROM duumsginfo") +
               chat(accountFile("agentDataNew.db"), "agentMessage_chat", "agent");
    }
};

TEST_F(AccountLife, SigningOutBesideBusyWorkersLosesNoBatch)
{
    constexpr int kBatches = 40;
    constexpr int kBatchSize = 200;
    for (int batch = 0; batch < kBatches; ++batch) {
        const QString name = QString::number(batch);
        DBMessageOperateThread::instance()->batchSaveMessage(
            numberedMessages("chat", batch * kBatchSize, kBatchSize, name));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(contacts(name + '-', kBatchSize, name));
    }
    DB::closeAllDB();
    awaitAll();

    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre(QString::number(kBatches * kBatchSize)));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"),
                ElementsAre(QString::number(kBatches * kBatchSize)));
}

TEST_F(AccountLife, ASignOutStoresWhatWasQueuedAndDropsTheQueries)
{
    QObject receiver;
    int answers = 0;
    QObject::connect(BasicInfoDBOperateThread::instance(),
                     &BasicInfoDBOperateThread::signal_getLocalRoomMembersDataResult, &receiver, [&] { ++answers; });

    WorkerGate gate;
    requestOneOfEachKind("me");
    std::async(std::launch::async, [] { BasicInfoDBOperateThread::instance()->getRoomMemberByJid("room"); }).get();
    signOutOpening(gate);

    EXPECT_EQ(answers, 0);
    EXPECT_THAT(storedOfEachKind(), SizeIs(8));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AccountLife, AQuickChangeOfAccountKeepsEachAccountsRowsInItsOwnFiles)
{
    constexpr int kBatches = 5;
    constexpr int kBatchSize = 20;
    WorkerGate gate;
    std::async(std::launch::async, [] {
        for (int batch = 0; batch < kBatches; ++batch) {
            DBMessageOperateThread::instance()->batchSaveMessage(
                numberedMessages("chat", batch * kBatchSize, kBatchSize, "me"));
            BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(
                contacts("me" + QString::number(batch) + '-', kBatchSize, "me"));
        }
    }).get();
    signOutOpening(gate);
    openAccount("next");
    takeErrors(); // Of a new account.
    requestOneOfEachKind("next");
    awaitAll();

    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(messageSql("SELECT DISTINCT content FROM msgrecord_chat"), ElementsAre("next"));
    EXPECT_THAT(basicInfoSql("SELECT DISTINCT nickname FROM localfriendNew"), ElementsAre("next"));
    signIn("me");
    EXPECT_THAT(messageSql("SELECT content, count(*) FROM msgrecord_chat GROUP BY content"),
                ElementsAre("me|" + QString::number(kBatches * kBatchSize)));
    EXPECT_THAT(basicInfoSql("SELECT nickname, count(*) FROM localfriendNew GROUP BY nickname"),
                ElementsAre("me|" + QString::number(kBatches * kBatchSize)));
}

TEST_F(AccountLife, WritesQueuedWhenAnotherAccountOpensAreStoredInTheirOwnAccountsFiles)
{
    for (const bool signsOutFirst : {false, true}) {
        SCOPED_TRACE(signsOutFirst ? "signed out first" : "not signed out");
        const QString next = signsOutFirst ? "c" : "b";
        openAccount(next);
        DBMuc::saveMucMember("room", {MucMemberData("member-of-" + next)});
        openAccount("a");
        if (signsOutFirst)
            DB::closeAllDB();
        takeErrors();

        QObject receiver;
        QStringList answered;
        QObject::connect(
            BasicInfoDBOperateThread::instance(), &BasicInfoDBOperateThread::signal_getLocalRoomMembersDataResult,
            &receiver,
            [&](const QString&, const QMap<QString, MucMemberData>& members) { answered.append(members.keys()); });

        WorkerGate gate;
        requestOneOfEachKind("a");
        std::async(std::launch::async, [] { BasicInfoDBOperateThread::instance()->getRoomMemberByJid("room"); }).get();
        openAccount(next); // Nothing of a's queue has been carried out yet.
        gate.open();
        awaitAll();

        EXPECT_THAT(answered, IsEmpty());
        EXPECT_THAT(storedOfEachKind(), IsEmpty());
        // Only the query is dropped: what goes through the main connections of a's files, which are closed, is
        // stored on connections of the worker's own, as the pooled writes are.
        EXPECT_THAT(takeErrors(), ElementsAre(Holds("another account is open, the query is dropped")));

        // The next account's own requests are carried out as ever.
        requestOneOfEachKind(next);
        awaitAll();
        EXPECT_THAT(storedOfEachKind(), SizeIs(8));
        EXPECT_THAT(takeErrors(), IsEmpty());

        signIn("a");
        EXPECT_THAT(storedOfEachKind(), ElementsAre("message|a", "contact|a", "ding|a", "session|atonce-a",
                                                    "session|queued-a", "unread|unread-a", "duu|a", "agent|a"));
        DB::closeAllDB();
        for (const QString& account : {QString("a"), next})
            QDir(baseFolder() + '/' + account).removeRecursively();
    }
}

TEST_F(AccountLife, ASignInWhoseFilesAreNotOpenYetLeavesTheRequestsWithTheOpenAccount)
{
    WorkerGate gate;
    requestOneOfEachKind("me");
    signIn("next"); // Its paths are loaded, its files not yet opened.
    gate.open();
    awaitAll();

    EXPECT_FALSE(QFile::exists(QFileInfo(accountFile("basicInfo.db")).path()));
    signIn("me");
    EXPECT_THAT(storedOfEachKind(), SizeIs(8));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AccountLife, AnOpeningThatThePathsRecordDoesNotNameIsRefused)
{
    DB::closeAllDB();
    // The record still names me's files: the host has not loaded you's.
    const QString you = QDir::cleanPath(baseFolder() + "/you");
    const QString me = QFileInfo(accountFile("basicInfo.db")).path();
    EXPECT_FALSE(DB::openDB("you", baseFolder(), true));
    SessionDBManager::openDB("you", baseFolder());
    DuuDBManager::openDB("you", baseFolder());
    AgentDBManager::openDB({}, "you", baseFolder());
    DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", 1, 1, "after"));
    awaitAll();

    EXPECT_FALSE(QFile::exists(you));
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(4), Each(Holds("refused to open the files in \"" + you +
                                                          "\": the paths record names those in \"" + me + "\""))));
    // A write after the sign-out still goes to the last account, and the next one opens once its record is loaded.
    EXPECT_THAT(messageSql("SELECT content FROM msgrecord_chat"), ElementsAre("after"));
    openAccount("you");
    EXPECT_TRUE(QFile::exists(accountFile("basicInfo.db")));
    EXPECT_THAT(takeErrors().filter("refused"), IsEmpty());
}

TEST_F(AccountLife, SettingsLoadedWhileWorkersRunNeverMoveARow)
{
    openAccount("other");
    openAccount("me");
    takeErrors(); // Of a new account.
    constexpr int kBatches = 1500;
    const auto drained = std::make_shared<std::atomic<bool>>(false);
    std::async(std::launch::async, [&] {
        for (int batch = 0; batch < kBatches; ++batch)
            DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", batch, 1, "me"));
        QMetaObject::invokeMethod(
            DBMessageOperateThread::instance(), [drained] { *drained = true; }, Qt::QueuedConnection);
    }).get();
    // A sign-in that has not opened its files yet, over and over, while the worker stores.
    int loads = 0;
    while (!*drained || loads < 100) {
        UserConfig::instance()->loadUserSettings(++loads % 2 ? "other" : "me");
        QCoreApplication::processEvents();
    }
    signIn("me");
    awaitAll();

    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre(QString::number(kBatches)));
    signIn("other");
    EXPECT_THAT(messageSql("SELECT name FROM sqlite_master WHERE name = 'msgrecord_chat'"), IsEmpty());
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AccountLife, AReceiverOnTheWorkersThreadMayMakeAnotherRequest)
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    QObject::connect(
        worker, &DBMessageOperateThread::signal_checkMessageDBResult, worker,
        [worker] { worker->batchSaveMessage(numberedMessages("chat", 1, 2, "answered")); }, Qt::DirectConnection);
    worker->checkMessageDB();
    awaitWorker(worker);

    EXPECT_THAT(messageSql("SELECT content FROM msgrecord_chat"), ElementsAre("answered", "answered"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AccountLife, SigningOutAndInAgainLeavesThreadsAndDescriptorsLevel)
{
    const auto entriesOf = [](const char* folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    };
    int round = 0;
    const auto signOutAndIn = [&] {
        DB::closeAllDB();
        openAccount("me");
        const QString name = QString::number(++round);
        DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", round, 1));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(contacts(name, 1, name));
        SessionDBOperateThread::instance()->saveUnreadSession(name);
        DuuDBOperateThread::instance()->saveDuuMsg(duu(name, name));
        awaitAll();
    };

    signOutAndIn();
    const int threads = entriesOf("/proc/self/task");
    const int descriptors = descriptorsOfTheProgram();
    while (round < 10)
        signOutAndIn();
    EXPECT_EQ(entriesOf("/proc/self/task"), threads);
    EXPECT_EQ(descriptorsOfTheProgram(), descriptors);
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("10"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

using ShortThreads = ClosedAccountFixture;

TEST_F(ShortThreads, DuuAndAgentWorkersFirstAskedForThereServeFromTheApplicationsThread)
{
    const auto ask = [this] {
        return std::pair<QObject*, QObject*>(context().getDuuDBOperateThread(), context().getAgentDBOperateThread());
    };
    const auto [duuWorker, agentWorker] = std::async(std::launch::async, ask).get();
    openAccount("me");
    ASSERT_EQ(duuWorker->thread(), QCoreApplication::instance()->thread());
    ASSERT_EQ(agentWorker->thread(), QCoreApplication::instance()->thread());

    const auto request = [duuWorker = static_cast<DuuDBOperateThread*>(duuWorker),
                          agentWorker = static_cast<AgentDBOperateThread*>(agentWorker)] {
        duuWorker->saveDuuMsg(duu("duu-me", "me"));
        agentWorker->saveMessage("me", numberedMessages("chat", 1, 1, "me"));
    };
    std::async(std::launch::async, request).get();
    awaitWorker(duuWorker);
    awaitWorker(agentWorker);
    EXPECT_THAT(duuSql("SELECT msgContent FROM duumsginfo") + agentSql("SELECT content FROM agentMessage_chat"),
                ElementsAre("me", "me"));
}

TEST_F(AccountLife, ARemovedMessageFileIsMadeAnewAndTheBatchStoredThere)
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    worker->batchSaveMessage(numberedMessages("chat", 1, 2));
    awaitWorker(worker);
    ASSERT_TRUE(QFile::remove(accountFile("localDataNew.db")));

    worker->batchSaveMessage(numberedMessages("chat", 3, 2));
    awaitWorker(worker);
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("the file was moved or removed")));
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord_chat"), ElementsAre("3", "4"));
    EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord'"), ElementsAre("1"));

    worker->batchSaveMessage(numberedMessages("chat", 5, 1));
    awaitWorker(worker);
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(messageSql("SELECT id FROM msgrecord_chat"), ElementsAre("3", "4", "5"));
}

TEST_F(AccountLife, AReplacedContactsFileTakesTheNextBatches)
{
    BasicInfoDBOperateThread* const worker = BasicInfoDBOperateThread::instance();
    worker->batchSaveFriendInfoList(contacts("old", 1, "old"));
    awaitWorker(worker);
    const QString copy = accountFile("basicInfo-copy.db");
    ASSERT_TRUE(QFile::copy(accountFile("basicInfo.db"), copy));
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(accountFile("basicInfo.db"))), 0);

    worker->batchSaveFriendInfoList(contacts("new", 2, "new"));
    awaitWorker(worker);
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("the file was moved or removed")));
    EXPECT_THAT(basicInfoSql("SELECT nickname FROM localfriendNew ORDER BY nickname"),
                ElementsAre("new", "new", "old"));
}

namespace {

/// Puts another file at a path in one step, as a program that restores a backup does.
bool replaceFile(const QString& replacement, const QString& path)
{
    return std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

TEST_F(AccountLife, ABatchRunningWhenItsFileMovesIsStoredInTheFileNowAtThePath)
{
    constexpr int kRows = 20'000;
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    const QString file = accountFile("localDataNew.db");
    for (const bool restoresABackup : {true, false}) {
        SCOPED_TRACE(restoresABackup ? "a backup put back" : "removed");
        worker->batchSaveMessage(numberedMessages("chat", 0, 1));
        awaitWorker(worker);
        const QString backup = accountFile("backup.db");
        ASSERT_TRUE(QFile::copy(file, backup));
        messageSql("DELETE FROM msgrecord_chat");

        // Once the batch has begun to write, the file goes.
        std::thread mover([&] {
            while (!QFile::exists(file + "-journal"))
                QThread::yieldCurrentThread();
            EXPECT_TRUE(restoresABackup ? replaceFile(backup, file) : QFile::remove(file));
        });
        worker->batchSaveMessage(numberedMessages("chat", 1, kRows));
        awaitWorker(worker);
        mover.join();

        EXPECT_THAT(takeErrors(), ElementsAre(Holds("the file was moved or removed")));
        EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"),
                    ElementsAre(QString::number(kRows + (restoresABackup ? 1 : 0))));
        QFile::remove(backup);
    }
}

TEST_F(AccountLife, ARequestRunAgainOnTheFileNowAtItsPathAnswersOnce)
{
    QObject receiver;
    QList<bool> answers;
    keepWritableAnswers(receiver, answers);

    // One worker after the other, so that what each sees does not hang on which comes first.
    const auto checkEach = [] {
        BasicInfoDBOperateThread::instance()->checkMessageDB();
        awaitWorker(BasicInfoDBOperateThread::instance());
        DBMessageOperateThread::instance()->checkMessageDB();
        awaitWorker(DBMessageOperateThread::instance());
    };
    checkEach(); // The workers' connections are open on the files.
    answers.clear();

    for (const QString name : {"basicInfo.db", "localDataNew.db"}) {
        const QString copy = accountFile("copy.db");
        ASSERT_TRUE(QFile::copy(accountFile(name), copy));
        ASSERT_TRUE(replaceFile(copy, accountFile(name)));
    }
    checkEach();

    // The first worker to find a move opens both files again; the second finds its own already open on the copy.
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("the file was moved or removed")));
}

TEST_F(AccountLife, AFileThatIsNoDatabaseAndIsThenPutRightTakesTheNextBatches)
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    const QString file = accountFile("localDataNew.db");
    worker->batchSaveMessage(numberedMessages("chat", 1, 1));
    awaitWorker(worker);
    const QString backup = accountFile("backup.db");
    ASSERT_TRUE(QFile::copy(file, backup));

    for (const bool restoresTheBackup : {false, true}) {
        SCOPED_TRACE(restoresTheBackup ? "the backup put back" : "the broken file removed");
        const QString broken = accountFile("broken.db");
        QFile zeros(broken);
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly) && zeros.write(QByteArray(8192, '\0')) == 8192);
        zeros.close();
        ASSERT_TRUE(replaceFile(broken, file));

        worker->batchSaveMessage(numberedMessages("chat", 2, 1));
        worker->batchSaveMessage(numberedMessages("chat", 3, 1));
        awaitWorker(worker);
        // The table that the file, opened again, could not be given; the batches fail for the same cause.
        EXPECT_THAT(takeErrors().filter("file is not a database"), SizeIs(1));

        ASSERT_TRUE(restoresTheBackup ? QFile::copy(backup, broken) && replaceFile(broken, file) : QFile::remove(file));
        worker->batchSaveMessage(numberedMessages("chat", 4, 1));
        awaitWorker(worker);
        EXPECT_THAT(takeErrors(),
                    ElementsAre(Holds("the file was moved or removed"),
                                AllOf(Holds("localDataNew.db failed 2 more times"), Holds("file is not a database"))));
        const QStringList stored = restoresTheBackup ? QStringList{"1", "4"} : QStringList{"4"};
        EXPECT_EQ(messageSql("SELECT id FROM msgrecord_chat"), stored);
    }
}

TEST_F(AccountLife, AReadMarkOnAFilePutBackFromABackupTellsOnlyTheMove)
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    worker->batchSaveMessage(numberedMessages("chat", 1, 2));
    awaitWorker(worker);
    const QString file = accountFile("localDataNew.db");
    const QString backup = accountFile("backup.db");
    ASSERT_TRUE(QFile::copy(file, backup) && replaceFile(backup, file));

    worker->updateMessageReadedBySequence("me", "chat", "1");
    worker->updateMessagesReaded("me", "chat", 2, 2);
    awaitWorker(worker);
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("the file was moved or removed")));
    EXPECT_THAT(messageSql("SELECT id, readed FROM msgrecord_chat"), ElementsAre("1|1", "2|1"));
}

TEST_F(AccountLife, WorkersThatFindTheirFilesMovedAtOnceStoreEveryBatchAndAnswerTruly)
{
    constexpr int kRounds = 8;
    const QStringList names = {"basicInfo.db", "localDataNew.db", "sessionManager.db"};
    QObject receiver;
    QList<bool> answers;
    keepWritableAnswers(receiver, answers);

    const auto request = [](const QString& tag, int round) {
        DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", 2 * round, 2, tag));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(contacts("round" + tag + '-', 2, tag));
        SessionDBOperateThread::instance()->batchSaveSession({session("round" + tag)}, true);
        BasicInfoDBOperateThread::instance()->checkMessageDB();
        DBMessageOperateThread::instance()->checkMessageDB();
    };
    request("open", -1); // The workers' connections are open on the files.
    awaitAll();

    for (const bool restoresCopies : {false, true}) {
        SCOPED_TRACE(restoresCopies ? "replaced by copies" : "removed");
        answers.clear();
        for (int round = 0; round < kRounds; ++round) {
            const QString tag = QString::number(round) + (restoresCopies ? "c" : "r");
            for (const QString& name : names) {
                const QString copy = accountFile("copy.db");
                ASSERT_TRUE(restoresCopies
                                ? QFile::copy(accountFile(name), copy) && replaceFile(copy, accountFile(name))
                                : QFile::remove(accountFile(name)));
            }
            // Each worker finds its own file moved, and two of them the contacts file, at the same moment.
            request(tag, round + (restoresCopies ? kRounds : 0));
            awaitAll();

            EXPECT_THAT(messageSql("SELECT content FROM msgrecord_chat WHERE content = '" + tag + "'"), SizeIs(2));
            EXPECT_THAT(basicInfoSql("SELECT nickname FROM localfriendNew WHERE nickname = '" + tag + "'"), SizeIs(2));
            EXPECT_THAT(sessionSql("SELECT sessionId FROM message_session WHERE sessionId = 'round" + tag + "'"),
                        SizeIs(1));
        }
        EXPECT_THAT(answers, AllOf(SizeIs(2 * kRounds), Each(true)));
        EXPECT_THAT(takeErrors(), Each(Holds("the file was moved or removed")));
    }
}

TEST_F(AccountLife, AReopenLeavesTheConnectionsOfFilesThatNeverMovedOpen)
{
    constexpr int kContacts = 300;
    const QString file = accountFile("localDataNew.db");
    std::atomic<bool> isDone{false};
    // Another program puts a copy of the message file in its place, again and again, while its worker writes.
    std::thread restorer([&] {
        for (int copy = 0; !isDone; ++copy) {
            const QString name = accountFile(QString("restore%1.db").arg(copy));
            if (QFile::copy(file, name))
                replaceFile(name, file);
            QThread::msleep(2);
        }
    });
    // One batch at a time, each waited for, and no more than a fixed number: however slow the machine, the worker's
    // queue stays short and the test's work bounded.
    constexpr int kMostBatches = 2000;
    std::thread requester([&] {
        DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
        for (int batch = 0; batch < kMostBatches && !isDone; ++batch) {
            worker->batchSaveMessage(numberedMessages("chat", batch, 1));
            awaitWorker(worker);
        }
    });

    for (int contact = 0; contact < kContacts; ++contact)
        DBLocalFriend::batchSaveFriendInfoList(contacts(QString("host%1-").arg(contact), 2, "host"));
    isDone = true;
    restorer.join();
    requester.join();
    awaitAll();

    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew WHERE nickname = 'host'"),
                ElementsAre(QString::number(2 * kContacts)));
    EXPECT_THAT(takeErrors().filter("DBLocalFriend"), IsEmpty());
}

TEST_F(AccountLife, ARetryWhoseAccountIsNoLongerOpenReopensNothing)
{
    constexpr int kRows = 50'000;
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    const QString file = accountFile("localDataNew.db");
    worker->batchSaveMessage(numberedMessages("chat", 0, 1));
    awaitWorker(worker);

    worker->batchSaveMessage(numberedMessages("chat", 1, kRows));
    while (!QFile::exists(file + "-journal"))
        QThread::yieldCurrentThread();
    ASSERT_TRUE(QFile::remove(file));
    // The next account opens while the batch still runs: the change waits for it, and its retry for the change.
    openAccount("you");
    awaitWorker(worker);

    const QStringList errors = takeErrors();
    EXPECT_THAT(errors, ElementsAre(Holds("the file was moved or removed"), Holds("its account is no longer open")));
    EXPECT_FALSE(QFile::exists(baseFolder() + "/me/localDataNew.db"));
    EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord_chat'"), ElementsAre("0"));
}

namespace {

/// Something at a file's path that does not open, and how it goes again. The tests run as root, whom no file's rights
/// keep out: what root cannot open is a folder, or a link that leads round to itself.
struct PathThatDoesNotOpen
{
    const char* what;
    bool (*put)(const QString& path);
    bool (*free)(const QString& path);
};

const PathThatDoesNotOpen kPathsThatDoNotOpen[] = {
    {"a folder at the path", [](const QString& path) { return QDir().mkdir(path); },
     [](const QString& path) { return QDir().rmdir(path); }},
    {"a link to itself at the path", [](const QString& path) { return QFile::link(path, path); },
     [](const QString& path) { return QFile::remove(path); }},
    // As a disk that held the link's target goes.
    {"a link into a folder that is gone",
     [](const QString& path) { return QFile::link(QFileInfo(path).path() + "/gone/file.db", path); },
     [](const QString& path) { return QFile::remove(path); }},
};

/// A write into one file, carried out on the road that a host takes for it, marked with the tag; and what the file
/// holds of such writes.
struct WriteInto
{
    const char* file;
    void (*write)(const QString& tag, int number);
    const char* stored;
};

const WriteInto kWritesInto[] = {
    {"localDataNew.db",
     [](const QString& tag, int number) {
         DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", number, 1, tag));
         awaitWorker(DBMessageOperateThread::instance());
     },
     "SELECT content FROM msgrecord_chat"},
    {"basicInfo.db",
     [](const QString& tag, int) {
         BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(numberedContacts(tag + '-', 1, tag));
         awaitWorker(BasicInfoDBOperateThread::instance());
     },
     "SELECT nickname FROM localfriendNew"},
    {"sessionManager.db",
     [](const QString& tag, int) {
         SessionDBOperateThread::instance()->batchSaveSession({session(tag)}, false);
         awaitWorker(SessionDBOperateThread::instance());
     },
     "SELECT sessionId FROM message_session"},
    {"duuInfo.db",
     [](const QString& tag, int) {
         DuuDBOperateThread::instance()->saveDuuMsg(duu(tag, tag));
         awaitWorker(DuuDBOperateThread::instance());
     },
     "SELECT msgContent FROM duumsginfo"},
    {"agentDataNew.db",
     [](const QString& tag, int number) {
         AgentDBOperateThread::instance()->saveMessage("me", numberedMessages("chat", number, 1, tag));
         awaitWorker(AgentDBOperateThread::instance());
     },
     "SELECT content FROM agentMessage_chat"},
    // Written by the host's thread itself, which finds the fault and has it mended through its own getters.
    {"UserInfo.db", [](const QString& tag, int) { CAllUserInfoDB::saveUserInfo("example", tag, {}, tag); },
     "SELECT Account FROM UserUIDInfo"},
};

/// Whether the file, which awaits its path, serves again within a generous bound: its path is tried again at intervals,
/// by any thread's next request or connection getter.
bool servesAgain(const char* fileName)
{
    int row = 0;
    while (qstrcmp(kFileKinds[row].fileName, fileName) != 0)
        ++row;
    const DatabaseFile& file = DatabaseFile::at(row);
    QElapsedTimer waited;
    waited.start();
    while (!file.awaitedFolder(OpenAccount::current()->period).isEmpty()) {
        if (waited.hasExpired(20'000))
            return false;
        QThread::msleep(5);
        DatabaseFile::upkeep();
    }
    return true;
}

/// After a write that is stored, moves the file away, leaves the fault at its path, and has a write into it find the
/// move: then the file awaits its path.
void awaitItsPath(const QString& path, const PathThatDoesNotOpen& fault, const WriteInto& into, int& number)
{
    into.write("before", ++number);
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    ASSERT_TRUE(fault.put(path));
    into.write("while", ++number);
}

/// Frees the file's path, and once the file serves again, writes into it: that write is all that it holds.
void servesOnceItsPathFrees(const QString& path, const PathThatDoesNotOpen& fault, const WriteInto& into, int& number)
{
    ASSERT_TRUE(fault.free(path));
    ASSERT_TRUE(servesAgain(into.file));
    into.write("after", ++number);
    EXPECT_THAT(queryFile(path, into.stored), ElementsAre("after"));
    QFile::remove(path + ".away");
}

/// How many failures of the file the line of its end tells of, which were not told: each try of its path among them.
int untoldIn(const QStringList& errors)
{
    static const QRegularExpression kUntold(" failed (\\d+) more times for the cause told before");
    for (const QString& error : errors) {
        const QRegularExpressionMatch match = kUntold.match(error);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    ADD_FAILURE() << "no count of untold failures in: " << errors.join('\n').toStdString();
    return -1;
}

const WriteInto& writeInto(const char* file)
{
    for (const WriteInto& write : kWritesInto) {
        if (qstrcmp(write.file, file) == 0)
            return write;
    }
    ADD_FAILURE() << "no write into " << file;
    return kWritesInto[0];
}

} // namespace

TEST_F(AccountLife, AFileWhoseReopenFailsServesAgainOnceItsPathOpens)
{
    int number = 0;
    for (const PathThatDoesNotOpen& fault : kPathsThatDoNotOpen) {
        for (const FileKind& kind : kFileKinds) {
            SCOPED_TRACE(std::string(kind.fileName) + ", " + fault.what);
            const WriteInto& into = writeInto(kind.fileName);
            const QString path =
                kind.isOfAnAccount ? accountFile(kind.fileName) : CommonFun::getEnvDataFolder() + '/' + kind.fileName;
            into.write("before", ++number);
            takeErrors();

            // The file moves away, and what the path holds when it is opened again does not open.
            ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), QFile::encodeName(path + ".away").constData()),
                      0);
            ASSERT_TRUE(fault.put(path));
            for (const char* tag : {"while 1", "while 2", "while 3"})
                into.write(tag, ++number);
            // The move, and the open that failed: each later failure of the file is counted, not told.
            const QStringList whileFaulted = takeErrors();
            // A worker tells the move in its words, the host's thread in the words of the write that it refused.
            const auto theMove = AnyOf(Holds("was moved or removed"), Holds("is no longer at its path"));
            EXPECT_THAT(whileFaulted,
                        ElementsAre(theMove, AllOf(Holds(QDir::toNativeSeparators(path)), Holds("does not open"))))
                << whileFaulted.join('\n').toStdString();

            // Once the path is free, the file is made anew there with its tables, and the next write is stored there.
            ASSERT_TRUE(fault.free(path));
            ASSERT_TRUE(servesAgain(kind.fileName));
            into.write("after 1", ++number);
            into.write("after 2", ++number);
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("more times for the cause told before"),
                                                        Holds("it takes writes again"))));
            EXPECT_THAT(queryFile(path, into.stored), UnorderedElementsAre("after 1", "after 2"));
            QFile::remove(path + ".away");
        }
    }
}

TEST_F(AccountLife, AFileAwaitingItsReopenIsTriedAtIntervalsHoweverOftenTheOtherFilesAreUsed)
{
    constexpr int kOtherFilesUses = 300;
    // Half the interval between two tries, so that no pace of this machine's makes the bound too tight.
    constexpr qint64 kHalfTheIntervalMs = 100;
    const QString path = accountFile("localDataNew.db");
    const WriteInto& into = writeInto("localDataNew.db");
    int number = 0;
    for (const PathThatDoesNotOpen& fault : kPathsThatDoNotOpen) {
        SCOPED_TRACE(fault.what);
        awaitItsPath(path, fault, into, number);
        takeErrors();
        QElapsedTimer awaited;
        awaited.start();

        // Every use of another file asks the files' upkeep first: the host's reads and a worker's writes.
        for (int use = 0; use < kOtherFilesUses; ++use) {
            DBLocalFriend::getFriendInfoByJid("nobody");
            SessionDBManager::getThreadDatabase();
            if (use % 10 == 0)
                writeInto("basicInfo.db").write("other", use);
        }
        servesOnceItsPathFrees(path, fault, into, number);
        const qint64 elapsed = awaited.elapsed();

        // The tries of the path that failed are counted with the writes refused for it, which are a few here.
        const int untold = untoldIn(takeErrors());
        EXPECT_LE(untold, 5 + elapsed / kHalfTheIntervalMs) << "in " << elapsed << " ms";
    }
}

TEST_F(AccountLife, AFileAwaitingItsReopenServesAgainWhileAnotherStillAwaitsItsOwn)
{
    // The session file comes first among the files that are mended, and its path stays a link to itself.
    const PathThatDoesNotOpen& fault = kPathsThatDoNotOpen[1];
    const QString sessions = accountFile("sessionManager.db");
    const QString messages = accountFile("localDataNew.db");
    int number = 0;
    awaitItsPath(sessions, fault, writeInto("sessionManager.db"), number);
    awaitItsPath(messages, fault, writeInto("localDataNew.db"), number);

    servesOnceItsPathFrees(messages, fault, writeInto("localDataNew.db"), number);
    EXPECT_FALSE(DatabaseFile::sessions().awaitedFolder(OpenAccount::current()->period).isEmpty());
    // The account's folder outlives the test.
    servesOnceItsPathFrees(sessions, fault, writeInto("sessionManager.db"), number);
}

TEST_F(AccountLife, AFileAwaitingItsReopenHoldsUpNoStatementOfAnotherFile)
{
    const QString path = accountFile("localDataNew.db");
    const WriteInto& into = writeInto("localDataNew.db");
    int number = 0;
    for (const PathThatDoesNotOpen& fault : kPathsThatDoNotOpen) {
        SCOPED_TRACE(fault.what);
        awaitItsPath(path, fault, into, number);

        // A batch of another file that stays open on a thread of its own until the gate opens.
        std::promise<void> begun;
        std::promise<void> gate;
        std::thread batch([&begun, gate = gate.get_future()] {
            sql::Transaction contacts(DB::getThreadDatabase());
            DBLocalFriend::batchSaveFriendInfoList(numberedContacts("held-", 1, "held"));
            begun.set_value();
            gate.wait();
            contacts.commit();
        });
        begun.get_future().wait();

        // Meanwhile the path is tried again, more than once, by this thread's reads of the other files.
        auto reads = std::async(std::launch::async, [] {
            QElapsedTimer reading;
            reading.start();
            for (int read = 0; read < 50 || !reading.hasExpired(700); ++read)
                DBSession::getSessionData("nobody");
        });
        const bool isHeldUp = reads.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        gate.set_value();
        batch.join();
        reads.get();
        EXPECT_FALSE(isHeldUp) << "the tries of the path waited for the batch of another file";

        servesOnceItsPathFrees(path, fault, into, number);
        EXPECT_THAT(basicInfoSql("SELECT nickname FROM localfriendNew WHERE jid = 'held-0'"), ElementsAre("held"));
        takeErrors();
    }
}

TEST_F(AccountLife, ASignOutWhileAFileAwaitsItsReopenLeavesNothingThatWritesIntoTheNextAccount)
{
    const QString path = accountFile("localDataNew.db");
    ASSERT_TRUE(QFile::rename(path, path + ".away") && QDir().mkdir(path));
    writeInto("localDataNew.db").write("while", 1);
    DB::closeAllDB();
    openAccount("you");
    ASSERT_TRUE(QDir().rmdir(path));

    writeInto("localDataNew.db").write("you", 2);
    EXPECT_THAT(messageSql("SELECT content FROM msgrecord_chat"), ElementsAre("you"));
    EXPECT_FALSE(QFile::exists(path)) << "made in the folder of the account signed out";
}
