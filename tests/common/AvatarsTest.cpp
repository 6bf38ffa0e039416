/*
 * Checks how a head image name becomes a path and how a picture is saved under a user's name. A
 * name leads to the default picture, to an installed one or to a file in the account's
 * designHeadImage folder, and the records' setters keep the name beside the path derived from it.
 * Saves go to that same folder, so the tests also look at what it holds afterwards. The last test
 * runs without the fixture and thus without an account.
 */
#include "common/InAChild.h"
#include "context/UserConfig.h"
#include "records/AgentData.h"
#include "records/DefaultPictures.h"
#include "records/FriendData.h"
#include "records/MucMemberData.h"
#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryFile>

using testing::ElementsAre;

namespace {

class Avatars : public ContextFixture
{
protected:
    const QString folder = baseFolder() + "/me/designHeadImage/";
    const QString installed = QCoreApplication::applicationDirPath() + "/Resources/SystemAvatar/";
    const QPixmap picture = QPixmap::fromImage(plainImage({30, 10}, Qt::red));

    QStringList storedFiles() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST_F(Avatars, NameLeadsToTheDefaultAMascotOrTheAccountsFile)
{
    // Numbered names count with or without their suffix, and a name that climbs out of the folder
    // gets the default picture instead of a path.
    for (const char* name : {"", kDefaultHeadImage, "01.jpg", "07", "20.jpg", "../../secret.png", "a\\..\\b"})
        EXPECT_EQ(CommonFun::getAvatarPath(name), kDefaultHeadImage) << name;
    // Pieces of the numbered names are the names of accounts' own pictures.
    for (const char* name : {"1", "1.jpg", "0", "9.jpg", "00.jpg", "21", "jpg", "02.jpg,03"})
        EXPECT_EQ(CommonFun::getAvatarPath(name),
                  folder + (QString(name).contains('.') ? name : name + QString(".jpg")))
            << name;
    // The suffix decides here: the full name is an installed picture, the bare one is an account's
    // file and gets ".jpg". Two dots inside a name, as in "21..png", do not climb.
    EXPECT_EQ(CommonFun::getAvatarPath("tqlion003.png"), installed + "tqlion003.png");
    EXPECT_EQ(CommonFun::getAvatarPath("tqlion003"), folder + "tqlion003.jpg");
    EXPECT_EQ(CommonFun::getAvatarPath("21..png"), folder + "21..png");
}

TEST_F(Avatars, HeadImageFileDependsOnItsKind)
{
    // Kind 0 takes the name as it is, kinds 1 and 2 put "hf" or "hs" before it and ".jpg" after
    // it, and the unknown kind 7 gives an empty path.
    EXPECT_EQ(CommonFun::getHeadImageFile("a.png", 0, "k"), folder + "a.png");
    EXPECT_EQ(CommonFun::getHeadImageFile("a", 1, "k"), folder + "hfa.jpg");
    EXPECT_EQ(CommonFun::getHeadImageFile("a", 2, "k"), folder + "hsa.jpg");
    EXPECT_EQ(CommonFun::getHeadImageFile("a", 7, "k"), "");
    EXPECT_EQ(CommonFun::getHeadImageFile("a", 0, ""), kDefaultHeadImage);
    EXPECT_EQ(CommonFun::getHeadImageFile("../a.png", 0, "k"), kDefaultHeadImage);

    QDir().mkpath(installed);
    // The random name is known once the file is open, and the file is removed together with this
    // object.
    QTemporaryFile avatar(installed + "XXXXXX.png");
    ASSERT_TRUE(avatar.open());
    const QString name = CommonFun::getFileName(avatar.fileName());
    EXPECT_EQ(CommonFun::getHeadImageFile(name, 0, "k"), "Resources/SystemAvatar/" + name);
}

TEST_F(Avatars, HeadImageFileMovesToTheFilesRootWhenTheBaseFolderIsGone)
{
    // Nothing makes this base folder, so loading the settings has to fall back to the other root.
    UserConfig::instance()->baseFolder = homePath("unplugged");
    UserConfig::instance()->loadUserSettings("me");
    EXPECT_EQ(CommonFun::getHeadImageFile("a", 1, "k"), CommonFun::getEnvFilesFolder() + "/me/designHeadImage/hfa.jpg");
}

TEST_F(Avatars, SavedHeadImageReplacesTheUsersOtherFormats)
{
    ASSERT_EQ(CommonFun::saveHeadImage("ann@im.example", picture, {8, 8}, "jpg"), folder + "ann.jpg");
    EXPECT_EQ(QImageReader::imageFormat(folder + "ann.jpg"), "jpeg");
    for (const char* name : {"ann.jpeg", "ann.png", "ann.gif", "bob.jpg"})
        writeFile(folder + name, "old");

    // Saving ann.png removes ann.jpg and ann.jpeg, while ann.gif and the other user's bob.jpg
    // stay.
    EXPECT_EQ(CommonFun::saveHeadImage("ann", picture, {16, 16}, "png"), folder + "ann.png");
    EXPECT_EQ(QImage(folder + "ann.png").size(), QSize(16, 16));
    EXPECT_THAT(storedFiles(), ElementsAre("ann.gif", "ann.png", "bob.jpg"));
}

TEST_F(Avatars, FailedOrEscapingSaveTouchesNothing)
{
    writeFile(folder + "ann.jpg", "old");

    EXPECT_EQ(CommonFun::saveHeadImage("ann", picture, {8, 8}, "nonsense"), "");
    EXPECT_EQ(CommonFun::saveHeadImage("ann", QPixmap(), {8, 8}, "png"), "");
    EXPECT_EQ(CommonFun::saveHeadImage("ann", picture, {0, 0}, "jpg"), "");
    EXPECT_EQ(CommonFun::saveHeadImage("../ann", picture, {8, 8}, "png"), "");
    // Joined with a dot, this user and format would give "../ann.png", which lies outside the
    // folder.
    EXPECT_EQ(CommonFun::saveHeadImage(".", picture, {8, 8}, "/ann.png"), "");

    // The other formats may go only after the new file is written, or a failed save would leave
    // the user without a picture.
    EXPECT_THAT(storedFiles(), ElementsAre("ann.jpg"));
    EXPECT_EQ(readFile(folder + "ann.jpg"), "old");
    EXPECT_FALSE(QFile::exists(folder + "../ann.png"));
}

TEST_F(Avatars, SaveOnAFullDiskFailsAndKeepsTheEarlierHeadImage)
{
    const QString saved = CommonFun::saveHeadImage("ann", picture, {8, 8}, "png");
    const QByteArray earlier = readFile(saved);
    ASSERT_FALSE(earlier.isEmpty());

    // The child answers 0 when the save returned an empty path. The listing below also shows that
    // no partial file is left beside the earlier one.
    EXPECT_EQ(answerOnAFullDisk(100,
                                [&] {
                                    return !CommonFun::saveHeadImage("ann", picture, {16, 16}, "png").isEmpty();
                                }),
              0);
    EXPECT_EQ(readFile(saved), earlier);
    EXPECT_THAT(storedFiles(), ElementsAre("ann.png"));
}

TEST_F(Avatars, OnlyNamedPictureDataPassesTheCheck)
{
    // An empty answer means that the data passed; otherwise it is the name to use instead.
    EXPECT_EQ(CommonFun::checkHeadImageData("GIF89a", "a"), "");
    EXPECT_EQ(CommonFun::checkHeadImageData("GIF89a", ""), kDefaultHeadImage);
    EXPECT_EQ(CommonFun::checkHeadImageData("<html>", "a"), kDefaultHeadImage);
}

TEST_F(Avatars, SettersKeepTheNameAndDeriveThePath)
{
    const struct
    {
        // Two of the default pictures are known to one setter each: the card takes the service's
        // as it is and the agent takes the customer's, while the other setters look for a file of
        // that name in the account's folder.
        QString name, storedName, cardPath, memberPath, iconPath;
    } cases[] = {
        {"", kDefaultHeadImage, kDefaultHeadImage, kDefaultHeadImage, kDefaultCustomerIcon},
        {"abc", "abc", folder + "abc.jpg", folder + "abc.jpg", folder + "abc.jpg"},
        {kDefaultServiceHeadImage, kDefaultServiceHeadImage, kDefaultServiceHeadImage,
         folder + kDefaultServiceHeadImage, folder + kDefaultServiceHeadImage},
        {kDefaultCustomerIcon, kDefaultCustomerIcon, folder + kDefaultCustomerIcon, folder + kDefaultCustomerIcon,
         kDefaultCustomerIcon},
    };
    for (const auto& expected : cases) {
        VcardInfo card;
        MucMemberData member;
        AgentData agent;
        card.setHeadImage(expected.name);
        member.setHeadImage(expected.name);
        agent.setIcon(expected.name);

        EXPECT_EQ(card.photoname, expected.storedName);
        EXPECT_EQ(card.localHeadImage, expected.cardPath);
        EXPECT_EQ(member.photoname, expected.storedName);
        EXPECT_EQ(member.headImagePath, expected.memberPath);
        EXPECT_EQ(agent.iconName, expected.name);
        EXPECT_EQ(agent.iconPath, expected.iconPath);
    }
}

TEST(AvatarsWithoutAnAccount, AreTheDefaultAndAreNotSaved)
{
    EXPECT_EQ(CommonFun::getAvatarPath("abc"), kDefaultHeadImage);
    EXPECT_EQ(CommonFun::getHeadImageFile("abc", 1, "k"), kDefaultHeadImage);
    EXPECT_EQ(CommonFun::saveHeadImage("ann", QPixmap::fromImage(plainImage({1, 1}, Qt::red)), {1, 1}, "png"), "");
}
