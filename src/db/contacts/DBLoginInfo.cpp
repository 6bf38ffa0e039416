#include "db/contacts/DBLoginInfo.h"

#include "db/DB.h"
#include "db/sql/Sql.h"

using sql::nullable;
using sql::NullOnInsert;

namespace {

constexpr char kTable[] = "loginInfo";
const QString kSelectListed = QStringLiteral(
    "SELECT trueAccount, password, showType, isSavePassword, isAutoLogin, photoUrl, loginTime, password2");

bool updateAccount(const QString& account, const sql::Fields& fields)
{
    return sql::update(DB::getThreadDatabase(), kTable, {{"trueAccount", account}}, fields);
}

DBLoginData readListed(const sql::Row& row)
{
    DBLoginData login;
    login.trueAccount = row.text(0);
    login.password = row.text(1);
    login.showType = row.integer(2);
    login.isSavePassword = row.integer(3);
    login.isAutoLogin = row.integer(4);
    login.photoUrl = row.text(5);
    login.loginTime = row.text(6);
    login.password2 = row.text(7);
    return login;
}

DBLoginData readWhole(const sql::Row& row)
{
    DBLoginData login = readListed(row);
    login.displayname = row.text(8);
    login.signature = row.text(9);
    login.empphonenum = row.text(10);
    login.RemCookie = row.text(11);
    login.PasswordLength = row.text(12).toInt();
    login.DeviceNo = row.text(13);
    return login;
}

} // namespace

bool DBLoginInfo::saveLoginAccount(const DBLoginData& lgData)
{
    return sql::upsert(DB::getThreadDatabase(), kTable, {{"trueAccount", lgData.trueAccount}},
                       {{"password", NullOnInsert{lgData.password}},
                        {"showType", lgData.showType},
                        {"isSavePassword", lgData.isSavePassword},
                        {"isAutoLogin", lgData.isAutoLogin},
                        {"loginTime", NullOnInsert{lgData.loginTime}},
                        {"password2", NullOnInsert{lgData.password2}},
                        {"RemCookie", NullOnInsert{lgData.RemCookie}},
                        {"PasswordLength", QString::number(lgData.PasswordLength)},
                        {"DeviceNo", NullOnInsert{lgData.DeviceNo}}},
                       /*insertOnly*/ {{"photoUrl", nullable(lgData.photoUrl)}});
}

bool DBLoginInfo::delLoginAccount(const QString& account)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM loginInfo WHERE trueAccount = ?", account);
}

bool DBLoginInfo::deleteLoginPassWord(const QString& strUserID)
{
    return updateAccount(strUserID, {{"password", ""},
                                     {"password2", ""},
                                     {"RemCookie", ""},
                                     {"PasswordLength", "0"},
                                     {"isSavePassword", false},
                                     {"isAutoLogin", false}});
}

bool DBLoginInfo::upDateAutoLogin(const QString& strUserID, int nIsAutoLogin)
{
    return updateAccount(strUserID, {{"isAutoLogin", nIsAutoLogin}});
}

bool DBLoginInfo::upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl)
{
    return updateAccount(strUserID, {{"photoUrl", nullable(strPhotoUrl)}});
}

bool DBLoginInfo::updateLoginPassWord(const QString& strUser, const QString& strPassWord)
{
    return updateAccount(strUser, {{"password", nullable(strPassWord)}});
}

QVector<DBLoginData> DBLoginInfo::getLoginAccountList()
{
    return sql::rows<QVector>(DB::getDatabase(), readListed, kSelectListed + " FROM loginInfo ORDER BY loginTime DESC");
}

DBLoginData DBLoginInfo::getLoginAccount(const QString& trueAccount)
{
    const QString select = kSelectListed + ", displayname, signature, empphonenum, RemCookie, PasswordLength, DeviceNo "
                                           "FROM loginInfo WHERE trueAccount = ?";
    return sql::first(DB::getDatabase(), readWhole, select, trueAccount).value_or(DBLoginData());
}

QString DBLoginInfo::getLoginPhotoUrl(const QString& trueAccount)
{
    return sql::text(DB::getDatabase(), "SELECT photoUrl FROM loginInfo WHERE trueAccount = ?", trueAccount);
}
