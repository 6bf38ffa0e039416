#pragma once

#include "records/UserUIDInfoData.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>

/// UserInfo.db: every account that has signed in on this machine, one file for each service environment. Its
/// operations run on the caller's thread and log nothing; a write answers whether its statement ran.
class CAllUserInfoDB : public QObject
{
    Q_OBJECT

public:
    explicit CAllUserInfoDB(QObject* parent = nullptr) : QObject(parent) {}

    /// Opens the file anew, and creates or upgrades its table.
    static bool openDB();
    static void closeDB();
    /// The main connection on the thread that opened the file, and a connection of its own on any other.
    static QSqlDatabase getDatabase();

    /// False when the table exists already.
    static bool createTable();
    static bool isUserUIDInfoTableExist();
    /// A substring test on the table's CREATE text.
    static bool isExistColumn(const QString& table, const QString& column);

    /// Adds the account, or makes a known one the latest and not deleted. Its enterprise and account name change only
    /// when both are given, and its phone number only when one is.
    static bool saveUserInfo(const QString& enterprise, const QString& account, const QString& phone,
                             const QString& uid);
    static bool saveUserInfoWithLoginType(const QString& enterprise, const QString& account, const QString& phone,
                                          const QString& uid, int loginType);

    /// The account that was saved longest ago comes first.
    static QList<UserUIDInfoData> getAllUserInfo();
    static QString getAccountByUid(const QString& uid);

    static bool setUserDeleted(const QString& uid);
    static bool setUserRegister(const QString& uid, bool registered);
    /// Marks the account, and none of the others with that phone number. False for an empty id or number.
    static bool setLastLoginUser(const QString& uid, const QString& phone);
    /// An empty phone number deletes nothing.
    static bool deleteOtherUsersByPhone(const QString& uid, const QString& phone);
};
