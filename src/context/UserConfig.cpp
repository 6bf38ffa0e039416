#include "context/UserConfig.h"

#include "context/AccountFolder.h"
#include "context/AccountId.h"
#include "context/CommonFun.h"
#include "context/Log.h"
#include "context/ModifyConfigFileThread.h"
#include "platform/Settings.h"

#include <QDate>
#include <QDir>

namespace {

constexpr int kFontSize = 14;
constexpr int kFormerFontSize = 12;

// The rules by which a stored value is read. A missing key is an invalid value.

QString asStored(const QVariant& value)
{
    return value.toString();
}

QString decodeBase64Text(const QString& encoded)
{
    return QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
}

QString fromBase64(const QVariant& value)
{
    return decodeBase64Text(value.toString());
}

QString enterIfEmpty(const QVariant& value)
{
    return value.toString().isEmpty() ? "Enter" : value.toString();
}

QString oneUnlessZero(const QVariant& value)
{
    return value.toString() == "0" ? "0" : "1";
}

bool isTrue(const QVariant& value)
{
    return value.toBool();
}

bool isOne(const QVariant& value)
{
    return value.toString() == "1";
}

bool isEmptyOrOne(const QVariant& value)
{
    return value.toString().isEmpty() || isOne(value);
}

bool isEmptyOrZero(const QVariant& value)
{
    return value.toString().isEmpty() || value.toString() == "0";
}

bool isNotTheWordFalse(const QVariant& value)
{
    return value.toString() != "false";
}

template <typename Value>
struct Setting
{
    const char* key;
    Value UserConfig::*field;
    Value (*rule)(const QVariant&);
};

constexpr Setting<QString> kTexts[] = {
    {"/basicSetting/autoLogin", &UserConfig::autoLogin, asStored},
    {"/basicSetting/autoLunch", &UserConfig::autoLunch, asStored},
    {"/basicSetting/autoLogin_statu", &UserConfig::autoLoginStatus, asStored},
    {"/basicSetting/mainwindowWarn", &UserConfig::mainwindowWarn, asStored},
    {"/basicSetting/hideMainWindow", &UserConfig::hideMainWindow, asStored},
    {"/basicSetting/closeMainWindow", &UserConfig::closeMainWindow, asStored},
    {"/basicSetting/closeVoice", &UserConfig::closeVoice, asStored},
    {"/basicSetting/openUnColsedDialog", &UserConfig::openUnColsedDialog, asStored},
    {"/basicSetting/alwaysCloseAllDialog", &UserConfig::alwaysCloseAllDialog, asStored},
    {"/basicSetting/notAllIMUser", &UserConfig::notAllIMUser, asStored},
    {"/basicSetting/haveExistFriend", &UserConfig::haveExistFriend, asStored},
    {"/basicSetting/remoteAllow", &UserConfig::remoteAllow, asStored},
    {"/basicSetting/pasterType", &UserConfig::pasterType, asStored},
    {"/msgSetting/allowShaked", &UserConfig::allowShaked, asStored},
    {"/msgSetting/msgSync", &UserConfig::msgSync, asStored},
    {"/statusSetting/ChangeToAway", &UserConfig::changeToAway, asStored},
    {"/statusSetting/awayMinute", &UserConfig::awayMinute, asStored},
    {"/statusSetting/ChangeToBusy", &UserConfig::changeToBusy, asStored},
    {"/statusSetting/IsAutoReply", &UserConfig::isAutoReply, asStored},
    {"/statusSetting/NewAutoReplyStr", &UserConfig::newAutoReplyStr, fromBase64},
    {"/statusSetting/NewFastReplyStr", &UserConfig::newFastReplyStr, fromBase64},
    {"/hotkeySetting/CatchMsgHotkey", &UserConfig::catchMsgHotkey, asStored},
    {"/hotkeySetting/CutPictureHotKey", &UserConfig::cutPictureHotKey, asStored},
    {"/hotkeySetting/SendMsgFastkey", &UserConfig::sendMsgFastkey, enterIfEmpty},
    {"/hotkeySetting/SnapHide", &UserConfig::snapHide, oneUnlessZero},
    {"/hotkeySetting/NailSnapHide", &UserConfig::nailSnapHide, oneUnlessZero},
    {"/safeSetting/allAllowed", &UserConfig::allAllowed, asStored},
    {"/safeSetting/someAllowed", &UserConfig::someAllowed, asStored},
    {"/safeSetting/allForbidden", &UserConfig::allForbidden, asStored},
    {"/chatFontSetting/fontfamily", &UserConfig::chatFontFamily, asStored},
    {"/agentChatFontSetting/fontfamily", &UserConfig::agentFontFamily, asStored},
};

constexpr Setting<bool> kFlags[] = {
    {"/msgSetting/NotAutoSort", &UserConfig::autoSort, isEmptyOrZero},
    {"/msgSetting/showAllRoom", &UserConfig::showAllRoom, isOne},
    {"/msgSetting/airBubbleMode", &UserConfig::airBubbleMode, isEmptyOrOne},
    {"/msgSetting/EnableSeesionGroup", &UserConfig::enableSessionGroup, isEmptyOrOne},
    {"/BurnMsg/FirstOpenBurn", &UserConfig::firstOpenBurn, isNotTheWordFalse},
    {"/BurnMsg/FirstReadBurnMsg", &UserConfig::firstReadBurnMsg, isNotTheWordFalse},
    {"/RecallMsg/FirstRecallMsg", &UserConfig::firstRecallMsg, isNotTheWordFalse},
    {"/chatFontSetting/isbold", &UserConfig::chatFontBold, isTrue},
    {"/chatFontSetting/isitalic", &UserConfig::chatFontItalic, isTrue},
    {"/chatFontSetting/hasunderline", &UserConfig::chatFontUnderline, isTrue},
    {"/agentChatFontSetting/isbold", &UserConfig::agentFontBold, isTrue},
    {"/agentChatFontSetting/isitalic", &UserConfig::agentFontItalic, isTrue},
    {"/agentChatFontSetting/hasunderline", &UserConfig::agentFontUnderline, isTrue},
};

/// An account's open settings file, and the values that have to be written back to it.
class SettingsReader
{
public:
    explicit SettingsReader(const QString& path) : m_file(path) {}

    void readInto(UserConfig& config)
    {
        readTable(config, kTexts);
        readTable(config, kFlags);
        readReceiveFolder(config);
        config.newAutoReplyList = base64List("/statusSetting/NewAutoReplyList");
        config.newFastReplyList = base64List("/statusSetting/NewFastReplyList");
        config.needHide = m_file.value("/HideSetting/NeedHide").toInt();
        config.canSearch = privacySetting("/privacySetting/CanSearch");
        config.canViewCompanyInfo = privacySetting("/privacySetting/CanViewCompanyInfo");
        config.canViewMobile = privacySetting("/privacySetting/CanViewMobile");
        config.chatFontSize = chatFontSize();
        config.agentFontSize = fontSizeAfterReset("/agentChatFontSetting");
        config.chatTextColor.setNamedColor(text("/chatFontSetting/textcolor"));
        config.agentTextColor.setNamedColor(text("/agentChatFontSetting/textcolor"));
    }

    QVariantMap pendingWrites() const { return m_pendingWrites; }

private:
    QString text(const QString& key) const { return m_file.value(key).toString(); }
    QStringList base64List(const QString& key) const { return decodeBase64TextList(m_file.value(key).toStringList()); }

    template <typename Table>
    void readTable(UserConfig& config, const Table& table) const
    {
        for (const auto& [key, field, rule] : table)
            config.*field = rule(m_file.value(key));
    }

    void readReceiveFolder(UserConfig& config)
    {
        const QString key = "/msgSetting/transfilepath";
        const bool chosen = !isEmptyOrZero(m_file.value(key));
        config.defaultFileRecFolder.clear();
        config.transFilePath = text(key);
        if (chosen && QDir(config.transFilePath).exists())
            return;

        config.defaultFileRecFolder = config.envFilesFolder + '/' + config.accountId + "/fileRec";
        config.transFilePath = config.defaultFileRecFolder;
        // At once, and as every settings save of the process: through the writer, which keeps the folder's rules.
        if (chosen)
            CModifyConfigFile::saveValuesNow(m_file.fileName(), {{key, config.transFilePath}},
                                             CModifyConfigFile::kIniFormat);
    }

    QString privacySetting(const QString& key)
    {
        if (!text(key).isEmpty())
            return text(key);
        m_pendingWrites.insert(key, "1");
        return "1";
    }

    double chatFontSize()
    {
        const QString stored = text("/chatFontSetting/fontsize");
        const double size = stored.isEmpty() ? kFontSize : stored.toDouble();
        return size == kFormerFontSize ? fontSizeAfterReset("/chatFontSetting") : size;
    }

    /// The group's font size, which is reset to kFontSize unless its mark says that this has been done.
    double fontSizeAfterReset(const QString& group)
    {
        const QString sizeKey = group + "/fontsize";
        const QString markKey = group + "/fontSizeRewrited";
        if (m_file.value(markKey).toBool())
            return m_file.value(sizeKey).toDouble();

        m_pendingWrites.insert(sizeKey, kFontSize);
        m_pendingWrites.insert(markKey, true);
        return kFontSize;
    }

    platform::IniFile m_file;
    QVariantMap m_pendingWrites;
};

/// Answers the values to write back. The file is closed by then, so the writer finds it up to date.
QVariantMap readSettings(UserConfig& config)
{
    SettingsReader reader(config.newConfigPath);
    reader.readInto(config);
    return reader.pendingWrites();
}

} // namespace

QStringList decodeBase64TextList(const QStringList& encoded)
{
    QStringList texts;
    for (const QString& item : encoded)
        texts.append(decodeBase64Text(item));
    return texts;
}

UserConfig::UserConfig() : envFilesFolder(CommonFun::getEnvFilesFolder()) {}

UserConfig* UserConfig::instance()
{
    static auto* const config = new UserConfig;
    return config;
}

void UserConfig::loadMessageFileLocation()
{
    const platform::IniFile file(CommonFun::getNewIMInfoIniPath());
    saveToRoot = file.value("/msgSetting/SaveToRoot").toString();
    saveToMyDoc = file.value("/msgSetting/SaveToMyDoc").toString();
    saveToMyChosen = file.value("/msgSetting/SaveToMyChosen").toString();

    const QString chosen = file.value("/msgSetting/msgfilepath").toString();
    baseFolder = chosen.isEmpty() ? envFilesFolder : chosen;
    // One that holds an opened account's folder and is missing went with its disk: its openers make it at a sign-in.
    if (!AccountFolder::holdsAny(absoluteBaseFolder()))
        QDir().mkpath(absoluteBaseFolder());
}

void UserConfig::loadUserSettings(const QString& account)
{
    if (!isValidAccountId(account)) {
        VELMORA_LOG(Error) << "UserConfig::loadUserSettings refused the account id \"" << account << "\"";
        return;
    }

    accountId = account;
    picSubDir = QDate::currentDate().toString("yyyyMM");
    accountFolder = baseFolder + '/' + accountId;
    headImageFolder = accountFolder + "/designHeadImage/";
    appDataFolder = CommonFun::getAppDataFolder();
    newConfigPath = accountFolder + "/newConfig.ini";
    usersInfoPath = baseFolder + "/allusers/usersInfo.ini";
    newIMInfoPath = CommonFun::getNewIMInfoIniPath();

    // Its openers make the folder of a new account; a settings save meanwhile waits for them.
    AccountFolder::awaited(accountFolder);

    const QString databases = QDir(accountFolder).absolutePath();
    messageDbPath = databases + "/localDataNew.db";
    basicInfoDbPath = databases + "/basicInfo.db";
    sessionDbPath = databases + "/sessionManager.db";
    duuDbPath = databases + "/duuInfo.db";

    CommonFun::changeConfigValues(newConfigPath, readSettings(*this), CModifyConfigFile::kIniFormat);
}

QString UserConfig::absoluteBaseFolder() const
{
    return QDir(baseFolder).absolutePath();
}
