// An account on a disk of its own, a file system in an image file: remounted read-only and back between sessions, and
// taken away while the account is open, then mounted again.
#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"
#include "support/LoopMount.h"
#include "support/Pictures.h"
#include "whole/Messages.h"

#include <QDir>
#include <QDirIterator>
#include <QPixmap>
#include <QProcess>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QStringList kFiles = {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"};
constexpr int kIni = CModifyConfigFile::kIniFormat;

/// Every file and folder below the folder, in order.
QStringList everythingIn(const QString& folder)
{
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        entries.append(it.next());
    entries.sort();
    return entries;
}

/// Runs a program, and answers what it said when it failed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return {};
}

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

    // Nothing was made below the mount point, and no file is left open on the disk that went. What an earlier test of
    // the process left below it at the same paths is not taken for the account's own.
    EXPECT_THAT(disk.madeBelow(), IsEmpty());
    EXPECT_TRUE(disk.isReleased());

    ASSERT_TRUE(disk.mountAgain()) << disk.whyNot();
    writeOneOfEachKind("b");
    EXPECT_THAT(takeErrors(), IsEmpty());

    DB::closeAllDB();
    EXPECT_THAT(writtenOfEachKind(), testing::UnorderedElementsAreArray(eachKind("a") + eachKind("b")));
}

/// The settings writer and the account's pictures while the disk under the account is away: what they are asked is
/// told, naming the account folder, and nothing is made where the disk was; once it is back they serve, without a
/// new sign-in. Another program may have left a folder of the account's name below the mount point before: it is not
/// the account's, and is left as it was.
class DiskComesBackToTheSettings : public DiskComesBack
{
protected:
    DiskComesBackToTheSettings() { startSettingsWriter(); }

    void saveWhileTheDiskIsAway(bool isAFolderLeftBelow)
    {
        openAccount("me");
        const QString accountFolder = QFileInfo(accountFile("basicInfo.db")).absolutePath();
        const QString settings = UserConfig::instance()->newConfigPath;
        const QPixmap picture = QPixmap::fromImage(plainImage({4, 4}, Qt::red));
        CommonFun::changeConfigValue(settings, "/kept/a", "before", kIni);
        awaitSettingsWrites();
        takeErrors();

        if (isAFolderLeftBelow) {
            // Seen from a second mount of the home, which does not show the disk.
            const QString under = homePath("under");
            QDir().mkpath(under);
            ASSERT_EQ(run("mount", {"--bind", QDir::homePath(), under}), "");
            const QString left = under + accountFolder.mid(QDir::homePath().size());
            writeFile(left + "/newConfig.ini", "[kept]\na=another program's\n");
            ASSERT_EQ(run("umount", {under}), "");
        }

        ASSERT_TRUE(disk.detachLazily()) << disk.whyNot();
        // Earlier tests of the process may have left a folder there too.
        if (isAFolderLeftBelow) {
            ASSERT_TRUE(QFileInfo(accountFolder).isDir());
        }
        const QStringList leftBelow = everythingIn(CommonFun::getDocumentsFolder());
        CommonFun::changeConfigValue(settings, "/kept/a", "while away", kIni);
        CommonFun::changeConfigValuesNow(settings, {{"/kept/b", "while away"}}, kIni);
        awaitSettingsWrites();
        CommonFun::getPicRecPath("202401");
        EXPECT_EQ(CommonFun::saveHeadImage("friend@im", picture, {4, 4}, "png"), "");
        EXPECT_THAT(takeErrors(), AllOf(SizeIs(4), Each(Holds(accountFolder))));
        EXPECT_EQ(everythingIn(CommonFun::getDocumentsFolder()), leftBelow) << "made where the disk was";

        DB::closeAllDB(); // So that the disk is let go.
        ASSERT_TRUE(disk.isReleased());
        ASSERT_TRUE(disk.mountAgain()) << disk.whyNot();
        CommonFun::changeConfigValue(settings, "/kept/c", "after", kIni);
        awaitSettingsWrites();
        EXPECT_TRUE(QDir(CommonFun::getPicRecPath("202401")).exists());
        EXPECT_EQ(CommonFun::saveHeadImage("friend@im", picture, {4, 4}, "png"),
                  UserConfig::instance()->headImageFolder + "friend.png");
        EXPECT_THAT(takeErrors(), IsEmpty());
        const auto kept = [&](const char* key) { return CommonFun::readConfigValue(settings, key, "missing"); };
        EXPECT_THAT((QVariantList{kept("/kept/a"), kept("/kept/b"), kept("/kept/c")}),
                    ElementsAre("before", "missing", "after"));
    }
};

TEST_F(DiskComesBackToTheSettings, SavesWhileTheDiskIsAwayAreToldMakeNothingAndServeOnceItIsBack)
{
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot();
    saveWhileTheDiskIsAway(/*isAFolderLeftBelow*/ false);
}

TEST_F(DiskComesBackToTheSettings, AFolderThatAnotherProgramLeftBelowTheMountPointIsNotTheAccounts)
{
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot();
    saveWhileTheDiskIsAway(/*isAFolderLeftBelow*/ true);
}
