/*
 * Checks the paths built for an account's picture folders, absolute and relative, and when such
 * folders appear on disk. The builders read the account from the shared UserConfig, so its state
 * has to be set up before they are called.
 */
#include "context/UserConfig.h"
#include "support/ContextFixture.h"

#include <QDir>

using AccountFolders = ContextFixture;

TEST_F(AccountFolders, EachKindHasAnAbsoluteAndARelativePath)
{
    using Builder = QString (*)(const QString&);
    // The picRec/ row has to stay last: its absolute builder makes the folder, while the check
    // that "data" is absent runs in each round, also after the absolute calls of the earlier rows.
    const std::tuple<QString, Builder, Builder> kinds[] = {
        {"picDingMsg/", CommonFun::getDingMsgPicPath, CommonFun::getDingMsgPicRelativePath},
        {"picDuuMsg/", CommonFun::getDuuMsgPicPath, CommonFun::getDuuMsgPicRelativePath},
        {"dynamic/", CommonFun::getDynamicPicPath, CommonFun::getDynamicPicRelativePath},
        {"picFavorite/", CommonFun::getFavoritePicPath, CommonFun::getFavoritePicRelativePath},
        {"picRec/", CommonFun::getPicRecPath, CommonFun::getPicRecRelativePath},
    };
    UserConfig::instance()->accountFolder = "data/me";

    for (const auto& [folder, absolute, relative] : kinds) {
        // A name that is empty or climbs out with either kind of slash is dropped, which leaves
        // the kind's own folder.
        for (const char* none : {"", "..", "a/../../b", "..\\b"}) {
            EXPECT_EQ(absolute(none), homePath("data/me/") + folder) << none;
            EXPECT_EQ(relative(none), "../me/" + folder) << none;
        }
        EXPECT_EQ(relative("202401"), "../me/" + folder + "202401/");
        EXPECT_FALSE(QFile::exists("data"));

        EXPECT_EQ(absolute("202401"), homePath("data/me/") + folder + "202401/");
    }
    EXPECT_TRUE(QDir("data/me/picRec/202401").exists());
}

TEST_F(AccountFolders, MonthFolderIsMadeOrGivenUp)
{
    UserConfig& account = *UserConfig::instance();
    account.picSubDir = "202401";
    CommonFun::makePicRecFolder();
    EXPECT_TRUE(QDir(account.accountFolder + "/picRec/202401").exists());
    EXPECT_EQ(account.picSubDir, "202401");

    // A file already bears the name, so the folder cannot be made and the name is cleared.
    writeFile(account.accountFolder + "/picRec/202402", "in the folder's way");
    account.picSubDir = "202402";
    CommonFun::makePicRecFolder();
    EXPECT_EQ(account.picSubDir, "");
}

TEST_F(AccountFolders, ThereAreNoneWithoutAnAccount)
{
    context().setUserConfig(nullptr);
    CommonFun::makePicRecFolder();
    EXPECT_EQ(CommonFun::getPicRecPath("202401"), "");
    EXPECT_EQ(CommonFun::getPicRecRelativePath("202401"), "");
}
