/*
 * Runs the account table's statements on the connection of DatabaseFile::allUsers. Both save
 * methods share one upsert keyed by Uid; the other reads and changes are single statements. A save
 * stamps CreatedTime anew and clears isDelete, so it undoes setUserDeleted and moves the account
 * towards the end of getAllUserInfo's list.
 */
#include "db/CAllUserInfoDB.h"

#include "db/DatabaseFile.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "UserUIDInfo";

bool save(const QString& enterprise, const QString& account, const QString& phone, const QString& uid,
          const sql::Fields& loginType)
{
    sql::Transaction transaction(CAllUserInfoDB::getDatabase());
    // SQLite gives this as year to second, so its text sorts by time; two saves within one second
    // tie in getAllUserInfo's order.
    const QString now = sql::text(transaction, "SELECT datetime('now', 'localtime')");

    sql::Fields fields = loginType + sql::Fields{{"CreatedTime", now}, {"isDelete", false}};
    sql::Fields insertOnly;
    // Enterprise and account travel as a pair. With "E" and an empty account both go to
    // insertOnly, so a known Uid keeps its stored pair, while a phone number given in the same
    // call still replaces the old one.
    sql::Fields& names = enterprise.isEmpty() || account.isEmpty() ? insertOnly : fields;
    names.emplace_back("Enterprise", sql::nullable(enterprise));
    names.emplace_back("Account", sql::nullable(account));
    (phone.isEmpty() ? insertOnly : fields).emplace_back("PhoneNum", sql::nullable(phone));

    return sql::upsert(transaction, kTable, {{"Uid", uid}}, fields, insertOnly) && transaction.commit();
}

UserUIDInfoData readUser(const sql::Row& row)
{
    // Read by position: the order must match the SELECT in getAllUserInfo.
    return {row.text(0),    row.text(1),    row.text(2),    row.text(3),
            row.integer(4), row.integer(5), row.integer(6), row.integer(7)};
}

} // namespace

void CAllUserInfoDB::closeDB()
{
    DatabaseFile::allUsers().close();
}

QSqlDatabase CAllUserInfoDB::getDatabase()
{
    return DatabaseFile::allUsers().connection();
}

bool CAllUserInfoDB::isUserUIDInfoTableExist()
{
    return DatabaseFile::allUsers().hasTable(kTable);
}

bool CAllUserInfoDB::isExistColumn(const QString& table, const QString& column)
{
    return DatabaseFile::allUsers().hasColumn(table, column);
}

bool CAllUserInfoDB::saveUserInfo(const QString& enterprise, const QString& account, const QString& phone,
                                  const QString& uid)
{
    return save(enterprise, account, phone, uid, {});
}

bool CAllUserInfoDB::saveUserInfoWithLoginType(const QString& enterprise, const QString& account, const QString& phone,
                                               const QString& uid, int loginType)
{
    return save(enterprise, account, phone, uid, {{"LoginType", loginType}});
}

QList<UserUIDInfoData> CAllUserInfoDB::getAllUserInfo()
{
    return sql::rows(getDatabase(), readUser,
                     "SELECT Enterprise, Account, PhoneNum, Uid, LoginType, isDelete, isRegister, isLastLogin"
                     " FROM UserUIDInfo ORDER BY CreatedTime ASC");
}

QString CAllUserInfoDB::getAccountByUid(const QString& uid)
{
    return sql::text(getDatabase(), "SELECT Account FROM UserUIDInfo WHERE Uid = ?", uid);
}

bool CAllUserInfoDB::setUserDeleted(const QString& uid)
{
    // The row stays and getAllUserInfo still returns it, with isDelete set.
    return sql::run(getDatabase(), "UPDATE UserUIDInfo SET isDelete = 1 WHERE Uid = ?", uid);
}

bool CAllUserInfoDB::setUserRegister(const QString& uid, bool registered)
{
    return sql::run(getDatabase(), "UPDATE UserUIDInfo SET isRegister = ? WHERE Uid = ?", registered, uid);
}

bool CAllUserInfoDB::setLastLoginUser(const QString& uid, const QString& phone)
{
    if (uid.isEmpty() || phone.isEmpty())
        return false;
    // One statement sets the new mark and clears the old: if A and B share the number, a call for
    // B leaves A at 0 and B at 1. An account stored under another number is not touched, even if
    // its Uid matches.
    return sql::run(getDatabase(), "UPDATE UserUIDInfo SET isLastLogin = (Uid = ?) WHERE PhoneNum = ?", uid, phone);
}

bool CAllUserInfoDB::deleteOtherUsersByPhone(const QString& uid, const QString& phone)
{
    if (phone.isEmpty())
        return true;
    return sql::run(getDatabase(), "DELETE FROM UserUIDInfo WHERE PhoneNum = ? AND Uid != ?", phone, uid);
}
