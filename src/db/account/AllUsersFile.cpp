// Opening UserInfo.db, which belongs to the installation and not to an account.
#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "db/CAllUserInfoDB.h"
#include "db/DatabaseFile.h"
#include "db/account/SharedTables.h"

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
    if (!file.createIn(folder))
        return false;
    // Known by its identity too, so that a folder at its path that is another is not taken for it.
    AccountFolder::opened(folder);
    if (!file.openIn(folder))
        return false;
    if (!isLockFree(file)) {
        file.close();
        return false;
    }
    // Whoever made the table: another process of the installation may open the same file at the same moment.
    file.setUp([] { DatabaseFile::allUsers().ensure(kUsers); });
    return !file.isMissing(kUsers.name);
}

bool CAllUserInfoDB::createTable()
{
    return ::createTable(getDatabase(), kUsers);
}
