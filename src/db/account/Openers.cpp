// Opening and closing the six files.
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
#include <QFileInfo>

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

/// Gives the context a new worker or pool.
template <typename Object>
void registerNew(void (GlobalData::*setter)(Object*))
{
    if (GlobalData* const context = CommonFun::getGlobalData())
        (context->*setter)(makeLasting<Object>());
}

/// Opens a file whose rows older clients kept in basicInfo.db, and takes them over when the file is new.
template <typename Manager, typename Worker>
void openSplitOffFile(DatabaseFile& file, void (GlobalData::*setWorker)(Worker*), const QString& accountId,
                      const QString& baseFolder)
{
    const std::optional<QString> folder = accountFolder(accountId, baseFolder);
    if (!folder || !file.createIn(*folder))
        return;
    OpenAccount::opened(*folder);
    if (!file.openIn(*folder))
        return;
    if (!isLockFree(file)) {
        file.close();
        return;
    }

    registerNew(setWorker);
    // New means without tables: an early pooled request, or a failed open, leaves such a file behind. One that
    // cannot be read just now is not new, since the copy would bring back what was changed or deleted since.
    const bool isNew = file.loadSchema() && file.isSchemaEmpty();
    Manager::createTable();

    const QString basicInfoPath = DatabaseFile::basicInfo().pathIn(*folder);
    if (isNew && QFile::exists(basicInfoPath))
        Manager::copyDataFromBasicInfo(basicInfoPath);
}

} // namespace

bool isLockFree(DatabaseFile& file)
{
    // A file that fails otherwise, such as a damaged one, opens as before: its stores then fail and tell why.
    sql::Transaction probe(file.connection());
    const sql::Result began = probe.commit();
    return began || !sql::isHeldFailure(began.error());
}

bool DB::openDB(const QString& accountId, const QString& baseFolder, bool createIfMissing)
{
    const std::optional<QString> folder = accountFolder(accountId, baseFolder);
    if (!folder || !(createIfMissing ? file().createIn(*folder) : QFile::exists(file().pathIn(*folder))))
        return false;

    const bool isOpen = file().isOpenIn(*folder);
    if (!isOpen)
        closeDB();
    OpenAccount::opened(*folder);
    if (!isOpen) {
        if (!file().openIn(*folder))
            return false;
        if (!isLockFree(file())) {
            closeDB();
            return false;
        }
        VELMORA_LOG(Info) << " DB::openDB";
        registerNew(&GlobalData::setDBConnectPool);
        registerNew(&GlobalData::setBasicInfoDBOperateThread);
    } else if (!isLockFree(file())) {
        return false;
    }

    if (!createIfMissing) {
        createLoginInfoTable();
    } else {
        DBMsgRecord::initOpenMsgDataBase(*folder);
        VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase";
        loadTableSchema();
        createTable();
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
    OpenAccount::opened(accountFolder);
    if (!file().openIn(accountFolder) || !isLockFree(file())) {
        file().close();
        VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:m_MsgRecordDB.open() fail";
        return;
    }

    createMsgRecordTable();
    registerNew(&GlobalData::setDBMessageOperateThread);
    VELMORA_LOG(Info) << " DBMsgRecord::initOpenMsgDataBase:end";
}

void SessionDBManager::openDB(const QString& accountId, const QString& baseFolder)
{
    openSplitOffFile<SessionDBManager>(file(), &GlobalData::setSessionDBOperateThread, accountId, baseFolder);
}

void DuuDBManager::openDB(const QString& accountId, const QString& baseFolder)
{
    openSplitOffFile<DuuDBManager>(file(), &GlobalData::setDuuDBOperateThread, accountId, baseFolder);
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
    if (file().isOpenIn(*folder) || !file().createIn(*folder) || !file().openIn(*folder))
        return;
    if (!isLockFree(file())) {
        file().close();
        return;
    }

    loadTableSchema();
    createTable();
}

void DatabaseFile::reopenMoved()
{
    struct Reopening
    {
        DatabaseFile& file;
        void (*makeTables)();
    };
    const Reopening files[] = {
        {basicInfo(),
         [] {
             DB::loadTableSchema();
             DB::createTable();
         }},
        {messages(), &DBMsgRecord::createMsgRecordTable},
        {sessions(),
         [] {
             SessionDBManager::loadTableSchema();
             SessionDBManager::createTable();
         }},
        {duu(),
         [] {
             DuuDBManager::loadTableSchema();
             DuuDBManager::createTable();
         }},
        {agent(),
         [] {
             AgentDBManager::loadTableSchema();
             AgentDBManager::createTable();
         }},
    };
    for (const Reopening& reopening : files) {
        const QString path = reopening.file.movedPath();
        if (path.isEmpty())
            continue;
        VELMORA_LOG(Info) << " DatabaseFile::reopenMoved: " << path << " is opened again";
        // Opening closes the connections of every thread first, and forgets the tables known in the file.
        const QString folder = QFileInfo(path).path();
        if (reopening.file.createIn(folder) && reopening.file.openIn(folder))
            reopening.makeTables();
    }
    if (!allUsers().movedPath().isEmpty())
        CAllUserInfoDB::openDB();
    // Pooled connections open again at their next use, on whatever file is at their path then. Those of a file that
    // the account has closed are among them.
    DBConnectPool::closeAllConnections();
}

void DB::closeAllDB()
{
    // What was handed over before the sign-out is stored first, in the files of its own account.
    DBWorker::carryOutQueued();
    AgentDBManager::closeDB();
    CAllUserInfoDB::closeDB();
    SessionDBManager::closeDB();
    DuuDBManager::closeDB();
    closeDB();
    DBMsgRecord::closeMsgDataBase();
}
