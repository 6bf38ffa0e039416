/*
 * Checks what UserConfig holds after an account signs in: its paths, the values read from the
 * account's newConfig.ini, the defaults for missing ones and the corrections written back. Most
 * tests write a settings file, sign in and then compare both the fields in memory and the file.
 * Where corrections go through the settings writer, it is started first and its writes are awaited
 * before the file is read. The last test signs in with unusable ids and expects that nothing
 * changes.
 */
#include "context/UserConfig.h"

#include "support/ContextFixture.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>

using testing::ElementsAre;

namespace {

class UserSettings : public ContextFixture
{
protected:
    /// Signs in as a new account that has this settings file.
    void load(const QByteArray& settings)
    {
        // A new id for each load gives every call a folder and file of its own: u1, u2 and so on.
        // The file must exist before the sign-in, which reads it.
        const QString account = "u" + QString::number(++m_accounts);
        writeFile(baseFolder() + '/' + account + "/newConfig.ini", settings);
        signIn(account);
    }

    QString stored(const QString& key) const
    {
        // Reads the file and not the fields in memory; "missing" tells an absent key from one
        // stored empty.
        return CommonFun::readConfigValue(config.newConfigPath, key, "missing").toString();
    }

    // The one instance that each sign-in fills again, so a value left over from the account before
    // would show here.
    const UserConfig& config = *UserConfig::instance();

private:
    // Starts from 0 in each test, as GoogleTest makes a new fixture object for each; the receive
    // folder test counts on u1 and u2.
    int m_accounts = 0;
};

} // namespace

TEST_F(UserSettings, PathsLieBelowTheChosenBaseFolder)
{
    EXPECT_EQ(config.baseFolder, CommonFun::getEnvFilesFolder());
    // Written before the sign-in, because the folder chosen here decides where the account's paths
    // lie.
    writeFile(CommonFun::getNewIMInfoIniPath(), "[msgSetting]\nSaveToMyChosen=1\nmsgfilepath=消息/data\n");
    // Taken before the sign-in and again at the check, so that the test also passes when the month
    // changes in between.
    const QString monthBefore = QDate::currentDate().toString("yyyyMM");
    signIn("123");

    EXPECT_TRUE(QDir("消息/data").exists());
    EXPECT_EQ(config.saveToMyChosen, "1");
    EXPECT_EQ(config.newConfigPath, "消息/data/123/newConfig.ini");
    EXPECT_EQ(config.headImageFolder, "消息/data/123/designHeadImage/");
    EXPECT_EQ(config.usersInfoPath, "消息/data/allusers/usersInfo.ini");
    const QString folder = homePath("消息/data/123/");
    EXPECT_THAT((QStringList{config.messageDbPath, config.basicInfoDbPath, config.sessionDbPath, config.duuDbPath}),
                ElementsAre(folder + "localDataNew.db", folder + "basicInfo.db", folder + "sessionManager.db",
                            folder + "duuInfo.db"));
    EXPECT_THAT(config.picSubDir, testing::AnyOf(monthBefore, QDate::currentDate().toString("yyyyMM")));
}

TEST_F(UserSettings, ValuesAreReadAndDoNotOutliveTheirAccount)
{
    load("[basicSetting]\nautoLogin_statu=away\n[HideSetting]\nNeedHide=3\n"
         "[hotkeySetting]\nSendMsgFastkey=Ctrl+Enter\nSnapHide=0\nNailSnapHide=false\n"
         "[statusSetting]\nNewAutoReplyStr=5LiN5Zyo\nNewFastReplyList=5aW9, \"b2s=\"\n"
         "[chatFontSetting]\nfontfamily=宋体\ntextcolor=#102030\n[agentChatFontSetting]\ntextcolor=red\n");
    EXPECT_EQ(config.autoLoginStatus, "away");
    EXPECT_EQ(config.needHide, 3);
    // SnapHide=0 stays "0", but NailSnapHide=false comes out as "1": the word false does not
    // switch it off.
    EXPECT_THAT((QStringList{config.sendMsgFastkey, config.snapHide, config.nailSnapHide}),
                ElementsAre("Ctrl+Enter", "0", "1"));
    EXPECT_EQ(config.newAutoReplyStr, "不在");
    // The reply texts are stored encoded. The list splits at the comma, and the quotes around its
    // second entry are not part of the text.
    EXPECT_THAT(config.newFastReplyList, ElementsAre("好", "ok"));
    EXPECT_EQ(config.chatFontFamily, "宋体");
    EXPECT_EQ(config.chatTextColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(config.agentTextColor, QColor(Qt::red));

    // An empty file must bring back the defaults: SendMsgFastkey goes from Ctrl+Enter to Enter,
    // and the text colour becomes invalid.
    load("");
    EXPECT_EQ(config.autoLoginStatus, "");
    EXPECT_EQ(config.sendMsgFastkey, "Enter");
    EXPECT_EQ(config.snapHide, "1");
    EXPECT_THAT(config.newFastReplyList, testing::IsEmpty());
    EXPECT_FALSE(config.chatTextColor.isValid());
}

TEST_F(UserSettings, EachFlagHasItsOwnRuleForTruth)
{
    const QByteArrayList texts{"", "0", "1", "true", "false", "False"};
    // Each row lists the texts that read as true; the other texts must read as false. NotAutoSort
    // is inverted, so "0" turns autoSort on, and FirstOpenBurn is off only for the exact text
    // "false", so "False" leaves it on.
    const struct
    {
        QByteArray entry;
        bool UserConfig::*flag;
        QByteArrayList trueFor;
    } cases[] = {
        {"[msgSetting]\nNotAutoSort=", &UserConfig::autoSort, {"", "0"}},
        {"[msgSetting]\nshowAllRoom=", &UserConfig::showAllRoom, {"1"}},
        {"[msgSetting]\nairBubbleMode=", &UserConfig::airBubbleMode, {"", "1"}},
        {"[msgSetting]\nEnableSeesionGroup=", &UserConfig::enableSessionGroup, {"", "1"}},
        {"[BurnMsg]\nFirstOpenBurn=", &UserConfig::firstOpenBurn, {"", "0", "1", "true", "False"}},
        {"[chatFontSetting]\nisbold=", &UserConfig::chatFontBold, {"1", "true"}},
    };
    for (const auto& [entry, flag, trueFor] : cases) {
        for (const QByteArray& text : texts) {
            // An empty text leaves the key in the file with no value. Each of the 36 pairs is a
            // sign-in with a new account.
            load(entry + text);
            EXPECT_EQ(config.*flag, trueFor.contains(text)) << QString(entry + text);
        }
    }
}

TEST_F(UserSettings, FontSizesAreResetOnceEachByItsOwnRule)
{
    startSettingsWriter();
    const QString chat = "chatFontSetting";
    const QString agent = "agentChatFontSetting";
    // An unmarked chat size of 12 becomes 14 and is marked as rewritten, while 16.5 stays and gets
    // no mark. For the agent font an unmarked 16 becomes 14. With the mark present the stored size
    // is kept, so a user can choose 12 again; a marked agent font without a size reads as 0.
    const struct
    {
        QString group;
        QByteArray entries;
        double size;
        const char* storedSize;
        const char* storedMark;
    } cases[] = {
        {chat, "", 14, "missing", "missing"},
        {chat, "fontsize=12", 14, "14", "true"},
        {chat, "fontsize=12\nfontSizeRewrited=true", 12, "12", "true"},
        {chat, "fontsize=16.5", 16.5, "16.5", "missing"},
        {agent, "fontsize=16", 14, "14", "true"},
        {agent, "fontsize=16\nfontSizeRewrited=true", 16, "16", "true"},
        {agent, "fontSizeRewrited=true", 0, "missing", "true"},
    };
    for (const auto& [group, entries, size, storedSize, storedMark] : cases) {
        SCOPED_TRACE(group + ' ' + entries);
        load('[' + group.toUtf8() + "]\n" + entries);
        // Without this wait the file could be read before the reset has been written to it.
        awaitSettingsWrites();
        EXPECT_EQ(group == chat ? config.chatFontSize : config.agentFontSize, size);
        EXPECT_EQ(stored(group + "/fontsize"), storedSize);
        EXPECT_EQ(stored(group + "/fontSizeRewrited"), storedMark);
    }
}

TEST_F(UserSettings, MissingPrivacySettingsAreWrittenAsAllowed)
{
    startSettingsWriter();
    // One setting is refused, one is absent and one is empty: the "0" is kept, and both others
    // become "1" in memory and in the file.
    load("[privacySetting]\nCanSearch=0\nCanViewMobile=\n");
    awaitSettingsWrites();

    EXPECT_THAT((QStringList{config.canSearch, config.canViewCompanyInfo, config.canViewMobile}),
                ElementsAre("0", "1", "1"));
    EXPECT_TRUE(readFile(config.newConfigPath).contains("CanSearch=0\nCanViewCompanyInfo=1\nCanViewMobile=1\n"));
}

TEST_F(UserSettings, ReceiveFolderFallsBackToTheAccountsOwn)
{
    const QString key = "/msgSetting/transfilepath";
    load("[msgSetting]\ntransfilepath=0");
    EXPECT_EQ(config.transFilePath, config.envFilesFolder + "/u1/fileRec");
    // For "0" the account's own folder is used, but the file keeps the "0".
    EXPECT_EQ(stored(key), "0");

    load("[msgSetting]\ntransfilepath=deleted");
    EXPECT_EQ(config.defaultFileRecFolder, config.envFilesFolder + "/u2/fileRec");
    EXPECT_EQ(config.transFilePath, config.defaultFileRecFolder);
    // For a folder that does not exist the fallback is also stored, yet the folder itself is not
    // created.
    EXPECT_EQ(stored(key), config.defaultFileRecFolder);
    EXPECT_FALSE(QDir(config.defaultFileRecFolder).exists());

    load("[msgSetting]\ntransfilepath=Documents");
    EXPECT_EQ(config.transFilePath, "Documents");
    // The default of the account before, u2, is not carried over.
    EXPECT_EQ(config.defaultFileRecFolder, "");
}

TEST_F(UserSettings, AnIdThatIsNoFolderOfItsOwnIsRefused)
{
    startSettingsWriter();
    const QString neighbour = baseFolder() + "/neighbour/newConfig.ini";
    // An unmarked size of 12 is reset on sign-in, so a sign-in that reached this folder would
    // change the file.
    writeFile(neighbour, "[chatFontSetting]\nfontsize=12\n");
    const auto everyFile = [] {
        QStringList files;
        for (QDirIterator it(QDir::homePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            files.append(it.next());
        // QDirIterator promises no order, so the lists are sorted to be comparable.
        files.sort();
        return files;
    };
    const QStringList filesBefore = everyFile();

    // Each id is empty, a dot name or holds a separator; "me/../neighbour" and "neighbour/" would
    // lead to the folder prepared above.
    const QStringList ids{"", ".", "..", "../elsewhere", "me/../neighbour", "neighbour/", "a\\b"};
    for (const QString& id : ids) {
        signIn(id);
        awaitSettingsWrites();
        EXPECT_EQ(config.accountId, "me") << id;
        EXPECT_EQ(config.newConfigPath, baseFolder() + "/me/newConfig.ini") << id;
    }

    EXPECT_EQ(everyFile(), filesBefore);
    EXPECT_EQ(readFile(neighbour), "[chatFontSetting]\nfontsize=12\n");
    // One error is logged for each refused id.
    EXPECT_EQ(logLines().filter("][ERROR]").filter("account id").size(), ids.size());
}
