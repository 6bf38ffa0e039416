#include "context/AccountFolder.h"

#include "support/AccountFixture.h"
#include "support/LoopMount.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

/// Account folders in the temporary home, which no test but its own has opened.
class AccountFolders : public ClosedAccountFixture
{
protected:
    const QString folder = homePath("accounts/me");
};

TEST_F(AccountFolders, OnlyTheFolderOpenedAtAPathIsTheAccountsOwn)
{
    QDir().mkpath(folder);
    EXPECT_FALSE(AccountFolder::isOwnPresent(folder)) << "never opened";
    EXPECT_TRUE(AccountFolder::mayWrite(folder + "/a.ini", "writer")) << "no account folder holds it yet";

    AccountFolder::opened(folder + "/./");
    EXPECT_TRUE(AccountFolder::isOwnPresent(folder));
    EXPECT_EQ(AccountFolder::holding(folder + "/pictures/../a.ini"), folder);
    EXPECT_EQ(AccountFolder::holding(folder), folder);
    EXPECT_EQ(AccountFolder::holding(folder + "-other/a.ini"), "");
    EXPECT_EQ(AccountFolder::holding(homePath("accounts")), "");

    // Another folder at the same path, as another program makes one, is not the account's. The first is kept, so that
    // the second cannot take its inode.
    QDir().rename(folder, folder + "-moved");
    QDir().mkpath(folder);
    EXPECT_FALSE(AccountFolder::isOwnPresent(folder));
    EXPECT_FALSE(AccountFolder::mayWrite(folder + "/a.ini", "the writer"));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("the writer: the account folder " + folder + " is gone")));

    // Until an opener opens it again.
    AccountFolder::opened(folder);
    EXPECT_TRUE(AccountFolder::mayWrite(folder + "/a.ini", "the writer"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(AccountFolders, FoldersBelowAreMadeOnlyInTheAccountsOwn)
{
    QDir().mkpath(folder);
    AccountFolder::opened(folder);
    EXPECT_TRUE(AccountFolder::makeBelow(folder + "/pictures/small", "pictures"));
    EXPECT_TRUE(AccountFolder::makeBelow(folder + "/pictures/small", "pictures")) << "already there";
    EXPECT_TRUE(QDir(folder + "/pictures/small").exists());
    EXPECT_TRUE(AccountFolder::makeBelow(homePath("elsewhere/files"), "files")) << "no account folder holds it";
    EXPECT_TRUE(QDir(homePath("elsewhere/files")).exists());

    QDir(folder).removeRecursively();
    EXPECT_FALSE(AccountFolder::makeBelow(folder + "/pictures/small", "pictures"));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("pictures: the account folder " + folder + " is gone")));

    // A file where a folder is to be is told, and nothing else is made.
    QDir().mkpath(folder);
    AccountFolder::opened(folder);
    writeFile(folder + "/pictures", "a file");
    EXPECT_FALSE(AccountFolder::makeBelow(folder + "/pictures/small", "pictures"));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("pictures: cannot make the folder " + folder + "/pictures/small")));
}

TEST_F(AccountFolders, AFolderOnADiskIsTheAccountsOwnOnlyWhileTheDiskIsThere)
{
    // Another program left a folder of the account's name below the mount point, hidden while the disk is there.
    const QString onDisk = homePath("disk/me");
    QDir().mkpath(onDisk);
    LoopMount disk(homePath("disk"));
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot();
    ASSERT_TRUE(QDir().mkpath(onDisk));
    AccountFolder::opened(onDisk);
    ASSERT_TRUE(AccountFolder::isOwnPresent(onDisk));

    ASSERT_TRUE(disk.detachLazily());
    ASSERT_TRUE(QDir(onDisk).exists()) << "the folder left below";
    EXPECT_FALSE(AccountFolder::isOwnPresent(onDisk));
    EXPECT_FALSE(AccountFolder::makeBelow(onDisk + "/pictures", "pictures"));
    EXPECT_FALSE(QDir(onDisk + "/pictures").exists());
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("pictures: the account folder " + onDisk + " is gone")));

    // The disk may come back on another loop device: it is the same file system.
    ASSERT_TRUE(disk.isReleased());
    ASSERT_TRUE(disk.mountAgain()) << disk.whyNot();
    EXPECT_TRUE(AccountFolder::isOwnPresent(onDisk));
    EXPECT_TRUE(AccountFolder::makeBelow(onDisk + "/pictures", "pictures"));
}
