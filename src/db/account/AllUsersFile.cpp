// Opening UserInfo.db, which belongs to the installation and not to an account.
#include "context/CommonFun.h"
#include "db/CAllUserInfoDB.h"
#include "db/DatabaseFile.h"

namespace {

const Table kUsers{
    "UserUIDInfo",
    "Uid VARCHAR(20) PRIMARY KEY, Enterprise VARCHAR(20), Account VARCHAR(20), PhoneNum VARCHAR(20), "
    "CreatedTime TimeStamp NOT NULL DEFAULT (datetime('now','localtime')), LoginType INTEGER, "
    "isDelete INTEGER, isRegister INTEGER, isLastLogin INTEGER",
    /*upgrades*/ {"LoginType INTEGER", "isDelete INTEGER", "isRegister INTEGER", "isLastLogin INTEGER default 0"}};

} // namespace

bool CAllUserInfoDB::openDB()
{
    DatabaseFile& file = DatabaseFile::allUsers();
    file.close();

    const QString folder = CommonFun::getEnvDataFolder();
    if (!file.createIn(folder) || !file.openIn(folder))
        return false;
    if (!isUserUIDInfoTableExist())
        return createTable();

    file.upgrade(kUsers);
    return true;
}

bool CAllUserInfoDB::createTable()
{
    return ::createTable(getDatabase(), kUsers);
}
