#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

/// The signed-in account on this machine: where its files lie, and its settings from "newConfig.ini".
///
/// At sign-in the host calls loadMessageFileLocation and loadUserSettings, and then stores the record in the context.
/// There is no lock: no other thread of the host may read it during a load. The library's threads never read it: they
/// read the copy that the openers take (OpenAccount).
struct UserConfig
{
    UserConfig();

    /// The process's record, which is never destroyed.
    static UserConfig* instance();

    /// Reads the three saveTo fields and baseFolder from "newIMInfo.ini", and makes the base folder.
    void loadMessageFileLocation();
    /// Builds the account's paths below baseFolder and reads its settings. Font sizes and privacy settings that it has
    /// to put right go to the settings writer as one batch. Leaves agentDbPath alone. An id that is not valid
    /// (isValidAccountId) is logged at ERROR and changes neither the record nor any file.
    void loadUserSettings(const QString& account);

    /// The working folder when baseFolder is empty.
    QString absoluteBaseFolder() const;

    // Folders
    QString accountId;
    QString envFilesFolder; ///< Of the environment at construction.
    QString baseFolder;     ///< Holds the account folders: the user's choice, or else envFilesFolder.
    QString accountFolder;
    QString headImageFolder; ///< Ends in "/".
    QString picSubDir;       ///< The month of loading, "yyyyMM"; cleared when its picture folder cannot be made.
    QString appDataFolder;
    QString transFilePath;        ///< Where received files go: the stored folder if it exists, or else the default.
    QString defaultFileRecFolder; ///< That default; empty while the stored folder is in use.
    QString saveToRoot;
    QString saveToMyDoc;
    QString saveToMyChosen;

    // Files. The database paths are absolute.
    QString newConfigPath;
    QString usersInfoPath;
    QString newIMInfoPath;
    QString messageDbPath;
    QString basicInfoDbPath;
    QString sessionDbPath;
    QString duuDbPath;
    QString agentDbPath; ///< Set when the agent database is opened.

    // Basic settings, as stored
    QString autoLogin;
    QString autoLunch;
    QString autoLoginStatus;
    QString mainwindowWarn;
    QString hideMainWindow;
    QString closeMainWindow;
    QString closeVoice;
    QString openUnColsedDialog;
    QString alwaysCloseAllDialog;
    QString notAllIMUser;
    QString haveExistFriend;
    QString remoteAllow;
    QString pasterType;
    int needHide = 0;

    // Messages. Each flag has its own rule for truth.
    QString allowShaked;
    QString msgSync;
    bool autoSort = false;           ///< Stored inverted: true when "NotAutoSort" is missing or "0".
    bool showAllRoom = false;        ///< Only for "1".
    bool airBubbleMode = false;      ///< When missing or "1".
    bool enableSessionGroup = false; ///< When missing or "1".
    bool firstOpenBurn = false;      ///< Unless exactly "false", like the next two.
    bool firstReadBurnMsg = false;
    bool firstRecallMsg = false;

    // Status. The replies are stored in Base64.
    QString changeToAway;
    QString awayMinute;
    QString changeToBusy;
    QString isAutoReply;
    QString newAutoReplyStr;
    QStringList newAutoReplyList;
    QString newFastReplyStr;
    QStringList newFastReplyList;

    // Hot keys
    QString catchMsgHotkey;
    QString cutPictureHotKey;
    QString sendMsgFastkey; ///< "Enter" when missing.
    QString snapHide;       ///< "0" when stored so, otherwise "1"; like the next.
    QString nailSnapHide;

    // Safety and privacy. The last three are "1" when missing.
    QString allAllowed;
    QString someAllowed;
    QString allForbidden;
    QString canSearch;
    QString canViewCompanyInfo;
    QString canViewMobile;

    // The font of chats
    QString chatFontFamily;
    bool chatFontBold = false;
    bool chatFontItalic = false;
    bool chatFontUnderline = false;
    double chatFontSize = 0; ///< 14 when missing. A stored 12 is raised to 14, once.
    QColor chatTextColor;

    // The font of an agent's chats
    QString agentFontFamily;
    bool agentFontBold = false;
    bool agentFontItalic = false;
    bool agentFontUnderline = false;
    double agentFontSize = 0; ///< Any size is set to 14, once.
    QColor agentTextColor;

    // Carried for the host; never loaded.
    QString spareText1;
    QString spareText2;
    QString spareText3;
    QString spareText4;
    QString spareText5;
    QString spareText6;
    bool spareFlag1 = false;
    bool spareFlag2 = false;
};

/// Each item decoded from Base64 and read as UTF-8.
QStringList decodeBase64TextList(const QStringList& encoded);
