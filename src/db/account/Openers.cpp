// Opening and closing the six files.
#include "context/AccountFolder.h"
#include "context/AccountId.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Log.h"
#include "context/UserConfig.h"
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DBConnectPool.h"
#include "db/DuuDBManager.h"
#include "db/OpenAccount.h"
#include "db/SessionDBManager.h"
#include "db/account/BasicInfoSource.h"
#include "db/account/SharedTables.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/HeldFile.h"
#include "db/sql/Transaction.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DBWorker.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/Lifetime.h"
#include "db/workers/SessionDBOperateThread.h"

#include <QFile>

#include <optional>

namespace {

/// Nothing for an id that names no folder of its own below the base folder, or for a folder that the paths record does
/// not name.
std::optional<QString> accountFolder(const QString& accountId, const QString& baseFolder)
{
    if (!isValidAccountId(accountId)) {
        VELMORA_LOG(Error) << "refused to open the files of the account id \"" << accountId << "\"";
        return std::nullopt;
    }
    const QString folder = (baseFolder.isEmpty() ? CommonFun::getEnvFilesFolder() : baseFolder) + '/' + accountId;
    if (!OpenAccount::isNamedByThePathsRecord(folder))
        return std::nullopt;
    return folder;
}

/// Makes the tables of a file whose rows older clients kept in basicInfo.db, in one commit. A new file takes those
/// rows over in the same commit: a kill or a fault half way leaves it without tables, and so new, and its next set-up
/// takes them over again. The seed of its time stamp comes after the commit, unless the stamp was taken over.
template <typename Manager, DatabaseFile& (*File)(), const TakenOver& (*Rows)()>
void makeSplitOffTables()
{
    DatabaseFile& file = File();
    // New means without tables: an early pooled request, or a failed open, leaves such a file behind. One that
    // cannot be read just now is not new, since the copy would bring back what was changed or deleted since.
    const bool isNew = file.loadSchema() && file.isSchemaEmpty();
    const QString basicInfoPath = DatabaseFile::basicInfo().pathIn(file.openFolder());
    if (isNew && QFile::exists(basicInfoPath)) {
        // Attached first, since a transaction refuses it.
        const BasicInfoSource source(file.connection(), basicInfoPath);
        if (source.holdsAny(Rows())) {
            file.makeTablesInOneCommit([&basicInfoPath] {
                Manager::createTable();
                Manager::copyDataFromBasicInfo(basicInfoPath);
            });
            return;
        }
    }
    // Otherwise without basicInfo.db attached, as for a new account, whose basicInfo.db holds none of the rows: the
    // commit is then of this file alone, and takes no lock of basicInfo.db.
    file.makeTablesInOneCommit(&Manager::createTable);
}

/// Opens a file whose rows older clients kept in basicInfo.db, and takes them over when the file is new.
template <typename Manager, DatabaseFile& (*File)(), const TakenOver& (*Rows)()>
void openSplitOffFile(const QString& accountId, const QString& baseFolder)
{
    DatabaseFile& file = File();
    const std::optional<QString> folder = accountFolder(accountId, baseFolder);
    if (!folder || !file.createIn(*folder))
        return;
    AccountFolder::opened(*folder);
    OpenAccount::opened(*folder);
    if (!file.openIn(*folder))
        return;
    if (!isLockFree(file)) {
        file.close();
        return;
    }

    file.kind().giveNewWorker();
    file.setUp(&makeSplitOffTables<Manager, File, Rows>, DatabaseFile::Commit::ItsOwn);
}

void makeBasicInfoTables()
{
    DB::loadTableSchema();
    DB::createTable();
}

void makeAgentTables()
{
    AgentDBManager::loadTableSchema();
    AgentDBManager::createTable();
}

} // namespace

bool isLockFree(DatabaseFile& file)
{
    // A file that fails otherwise, such as a damaged one, opens as before: its stores then fail and tell why. A probe
    // that begins is rolled back as it ends: it only takes the write lock, and its commit would write the first page
    // of a new, empty file, a commit more for each file that a first sign-in makes.
    sql::Transaction probe(file.connection());
    if (!probe.hasFailed())
        return true;
    const sql::Result began = probe.commit();
    return began || !sql::isHeldFailure(began.error());
}

bool DB::openDB(const QString& accountId, const QString& baseFolder, bool createIfMissing)
{
    const std::optional<QString> folder = accountFolder(accountId, baseFolder);
    if (!folder)
        return false;
    if (!createIfMissing && !QFile::exists(file().pathIn(*folder))) {
        VELMORA_LOG(Info) << " DB::openDB: there is no " << file().pathIn(*folder) << ", and it is not to be made";
        return false;
    }
    if (createIfMissing && !file().createIn(*folder)) {
        VELMORA_LOG(Error) << " DB::openDB,ERROR:" << file().pathIn(*folder) << " cannot be made";
        return false;
    }

    const bool isOpen = file().isOpenIn(*folder);
    if (!isOpen)
        closeDB();
    AccountFolder::opened(*folder);
    OpenAccount::opened(*folder);
    if (!isOpen) {
        if (!file().openIn(*folder))
            return false;
        if (!isLockFree(file())) {
            closeDB();
            return false;
        }
        VELMORA_LOG(Info) << " DB::openDB";
        giveContextNew(CommonFun::getGlobalData(), &GlobalData::setDBConnectPool);
        file().kind().giveNewWorker();
    } else if (!isLockFree(file())) {
        return false;
    }

    if (!createIfMissing) {
        file().setUp(&createLoginInfoTable);
    } else {
        DBMsgRecord::initOpenMsgDataBase(*folder);
        VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase";
        file().setUp(&makeBasicInfoTables);
        VELMORA_LOG(Info) << " DB::createTable";
    }
    // The statics that the workers need, the database layer's among them, exist now.
    finishWorkersAtExit(ExitRegistration::AccountOpened);
    return true;
}

void DBMsgRecord::initOpenMsgDataBase(const QString& accountFolder)
{
    VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:begin";
    if (!OpenAccount::isNamedByThePathsRecord(accountFolder) || !file().createIn(accountFolder))
        return;

    VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:1";
    AccountFolder::opened(accountFolder);
    OpenAccount::opened(accountFolder);
    if (!file().openIn(accountFolder) || !isLockFree(file())) {
        file().close();
        VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:m_MsgRecordDB.open() fail";
        return;
    }

    file().setUp(&createMsgRecordTable);
    file().kind().giveNewWorker();
    VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:end";
}

void SessionDBManager::openDB(const QString& accountId, const QString& baseFolder)
{
    openSplitOffFile<SessionDBManager, DatabaseFile::sessions, takenOverBySessions>(accountId, baseFolder);
}

void DuuDBManager::openDB(const QString& accountId, const QString& baseFolder)
{
    openSplitOffFile<DuuDBManager, DatabaseFile::duu, takenOverByDuus>(accountId, baseFolder);
}

void AgentDBManager::openDB(const QString&, const QString& accountId, const QString& baseFolder)
{
    const std::optional<QString> folder = accountFolder(accountId, baseFolder);
    if (!folder)
        return;

    if (UserConfig* const account = CommonFun::getUserContext())
        account->agentDbPath = file().pathIn(*folder);
    // Also for a file that is open already: the pool takes the agent path from the copies made here.
    OpenAccount::opened(*folder);
    if (file().isOpenIn(*folder) || !file().createIn(*folder))
        return;
    AccountFolder::opened(*folder);
    if (!file().openIn(*folder))
        return;
    if (!isLockFree(file())) {
        file().close();
        return;
    }

    file().setUp(&makeAgentTables);
}

void DB::closeAllDB()
{
    // What was handed over before the sign-out is stored first, in the files of its own account.
    DBWorker::carryOutQueued();
    for (int row = 0; row < kFileKindCount; ++row) {
        if (row == kBasicInfoFile)
            closeDB(); // With the pool, which it makes.
        else
            DatabaseFile::at(row).close();
    }
}
