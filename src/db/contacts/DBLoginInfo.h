#pragma once

#include "records/DBLoginData.h"

#include <QVector>

/// The accounts that the login screen remembers, in basicInfo.db. A write answers whether it ran, also when the account
/// has no row; nothing is logged.
///
/// Passwords and cookies are stored as they are given, since other builds of the client read them. Protecting them is
/// the host's task: encrypt them before they come here.
class DBLoginInfo
{
public:
    /// Updates the account, or inserts it. photoUrl is stored only with a new one; displayname, signature and
    /// empphonenum never are.
    static bool saveLoginAccount(const DBLoginData& lgData);
    static bool delLoginAccount(const QString& account);
    /// Keeps the account, but forgets both passwords and the cookie, and turns off remembering and automatic login.
    static bool deleteLoginPassWord(const QString& strUserID);
    static bool upDateAutoLogin(const QString& strUserID, int nIsAutoLogin);
    static bool upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl);
    /// Changes the first password only.
    static bool updateLoginPassWord(const QString& strUser, const QString& strPassWord);

    /// The latest login first, with only the account, passwords, flags, showType, photoUrl and loginTime.
    static QVector<DBLoginData> getLoginAccountList();
    /// The whole record; a default one for an unknown account.
    static DBLoginData getLoginAccount(const QString& trueAccount);
    static QString getLoginPhotoUrl(const QString& trueAccount);
};
