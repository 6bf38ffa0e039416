// An account on a disk of its own, a file system in an image file: remounted read-only and back between sessions, and
// taken away while the account is open, then mounted again.
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"
#include "support/LoopMount.h"
#include "whole/Messages.h"

#include <QDir>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QStringList kFiles = {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"};

} // namespace

/// The account "me" signed in, with the documents folder, which holds its files and UserInfo.db, on a disk of its own.
class DiskComesBack : public ClosedAccountFixture
{
protected:
    DiskComesBack() : disk(CommonFun::getDocumentsFolder()) {}
    // Signed out before the disk goes.
    ~DiskComesBack() override { DB::closeAllDB(); }

    /// One write of each kind, the workers' and a direct one, each marked with the tag.
    void writeOneOfEachKind(const QString& tag)
    {
        DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", m_written, 1, tag));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(numberedContacts(tag + '-', 1, tag));
        SessionDBOperateThread::instance()->batchSaveSession({session(tag)}, true);
        DuuDBOperateThread::instance()->saveDuuMsg(duu(tag, tag));
        AgentDBOperateThread::instance()->saveMessage("me", numberedMessages("chat", m_written, 1, tag));
        ++m_written;
        for (QObject* worker : allWorkers())
            awaitWorker(worker);
        CAllUserInfoDB::saveUserInfo("example", tag, {}, tag);
    }

    /// What the files hold of those writes, by kind.
    QStringList writtenOfEachKind()
    {
        return messageSql("SELECT 'message', content FROM msgrecord_chat ORDER BY id") +
               basicInfoSql("SELECT 'contact', nickname FROM localfriendNew ORDER BY nickname") +
               sessionSql("SELECT 'session', sessionId FROM message_session ORDER BY sessionId") +
               duuSql("SELECT 'duu', msgContent FROM duumsginfo ORDER BY msgContent") +
               agentSql("SELECT 'agent', content FROM agentMessage_chat ORDER BY id") +
               queryFile(CommonFun::getEnvDataFolder() + "/UserInfo.db",
                         "SELECT 'user', Account FROM UserUIDInfo ORDER BY Account");
    }

    static QStringList eachKind(const QString& tag)
    {
        QStringList kinds;
        for (const char* kind : {"message", "contact", "session", "duu", "agent", "user"})
            kinds.append(QString(kind) + '|' + tag);
        return kinds;
    }

    LoopMount disk;

private:
    int m_written = 0;
};

TEST_F(DiskComesBack, FilesOpenedReadOnlyAreToldAndTakeWritesOnceTheirDiskDoes)
{
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot();
    openAccount("me");
    writeOneOfEachKind("a");
    DB::closeAllDB();
    ASSERT_TRUE(disk.remount(/*isReadOnly*/ true)) << disk.whyNot();
    takeErrors();

    // The open succeeds; each file says at once that it can only be read, and why.
    openAccount("me");
    QStringList told = takeErrors();
    for (const QString& file : kFiles + QStringList{"UserInfo.db"})
        EXPECT_THAT(told.filter(file), ElementsAre(AllOf(Holds("can only be read"), Holds("Read-only file system"))))
            << file;
    EXPECT_THAT(told, SizeIs(kFiles.size() + 1));

    writeOneOfEachKind("b");
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(6), Each(Holds("readonly database")))); // One for each write.

    ASSERT_TRUE(disk.remount(/*isReadOnly*/ false)) << disk.whyNot();
    // The duu worker writes first through a main connection, and its failed write has every main connection that takes
    // writes now opened again; every other connection opens again before it writes.
    writeOneOfEachKind("c");
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("takes writes now")));
    writeOneOfEachKind("d");
    EXPECT_THAT(takeErrors(), IsEmpty());

    DB::closeAllDB();
    QStringList expected = eachKind("a") + eachKind("c") + eachKind("d");
    EXPECT_THAT(writtenOfEachKind(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(DiskComesBack, ADiskTakenAwayLeavesNothingBehindAndTheAccountsOwnFilesServeOnceItIsBack)
{
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot();
    openAccount("me");
    const QString accountFolder = QFileInfo(accountFile("basicInfo.db")).absolutePath();
    writeOneOfEachKind("a");
    takeErrors();

    ASSERT_TRUE(disk.detachLazily()) << disk.whyNot();
    DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", 100, 1, "gone"));
    awaitWorker(DBMessageOperateThread::instance());
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(accountFolder), Holds("is gone"))));
    BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(numberedContacts("gone-", 1, "gone"));
    awaitWorker(BasicInfoDBOperateThread::instance());
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(accountFolder), Holds("is gone"))));

    // Nothing was made below the mount point, and no file is left open on the disk that went.
    EXPECT_FALSE(QFileInfo::exists(accountFolder));
    EXPECT_FALSE(QFileInfo::exists(CommonFun::getEnvDataFolder()));
    EXPECT_TRUE(disk.isReleased());

    ASSERT_TRUE(disk.mountAgain()) << disk.whyNot();
    writeOneOfEachKind("b");
    EXPECT_THAT(takeErrors(), IsEmpty());

    DB::closeAllDB();
    EXPECT_THAT(writtenOfEachKind(), testing::UnorderedElementsAreArray(eachKind("a") + eachKind("b")));
}
