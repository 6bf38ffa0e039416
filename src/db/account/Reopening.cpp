// Opening an account's files again after a fault: the road of an opening, taken by whichever worker finds the fault.
#include "db/account/Reopening.h"

#include "context/Log.h"
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DBConnectPool.h"
#include "db/DatabaseFile.h"
#include "db/DuuDBManager.h"
#include "db/OpenAccount.h"
#include "db/SessionDBManager.h"
#include "db/message/DBMsgRecord.h"
#include "db/sql/ConnectionUse.h"
#include "db/workers/DBWorker.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Reopening
{
    DatabaseFile& (*file)();
    void (*makeTables)();
    bool isOfAnAccount = true;
};

const Reopening kFiles[] = {
    {&DatabaseFile::basicInfo,
     [] {
         DB::loadTableSchema();
         DB::createTable();
     }},
    {&DatabaseFile::messages, &DBMsgRecord::createMsgRecordTable},
    {&DatabaseFile::sessions,
     [] {
         SessionDBManager::loadTableSchema();
         SessionDBManager::createTable();
     }},
    {&DatabaseFile::duu,
     [] {
         DuuDBManager::loadTableSchema();
         DuuDBManager::createTable();
     }},
    {&DatabaseFile::agent,
     [] {
         AgentDBManager::loadTableSchema();
         AgentDBManager::createTable();
     }},
    {&DatabaseFile::allUsers,
     [] {
         if (!CAllUserInfoDB::isUserUIDInfoTableExist())
             CAllUserInfoDB::createTable();
     },
     /*isOfAnAccount*/ false},
};

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

/// Opens the file again in its folder, which exists: made anew with its tables where the file is missing.
void reopenIn(const Reopening& reopening, const QString& folder)
{
    DatabaseFile& file = reopening.file();
    const QString path = file.pathIn(folder);
    VELMORA_LOG(Info) << " reopen: " << QDir::toNativeSeparators(path) << " is opened again";
    // No statement runs on any file until the file is whole again with its tables, as while an account opens.
    const sql::ConnectionsIdle idle;
    // Never the folder: one that went with its disk would be made again below the mount point.
    if (!ensureDatabaseFile(path) || !file.openIn(folder))
        return;
    // The pooled connections on the file that was there open again at their next use, on their own thread.
    noteFilesReopened();
    reopening.makeTables();
}

/// Lets go of every connection to the file, whose folder is gone, so that its disk can go too.
void letGo(DatabaseFile& file, const QString& folder, quint64 period)
{
    const QString path = file.pathIn(folder);
    VELMORA_LOG(Info) << " reopen: " << QDir::toNativeSeparators(path) << " is closed until its folder is back";
    file.letGoForItsFolder(period);
    DBConnectPool::closeConnectionsOn(path);
    noteFilesReopened();
}

DBWorker::Mending mend(quint64 period)
{
    // The wait for idle connections would wait for this thread's own statement.
    if (sql::ConnectionUse::isHeldOnThisThread())
        return {};

    // One at a time, and no account period begins meanwhile.
    const OpeningTurn turn;
    const std::shared_ptr<const OpenAccount::Record> account = OpenAccount::current();
    // Open means its basic file open in its folder: a sign-out or the next account's opening closes that first.
    DatabaseFile& basicInfo = DatabaseFile::basicInfo();
    const bool isOpen = basicInfo.openFolder() == account->folder || !basicInfo.awaitedFolder(period).isEmpty();
    if (account->period != period || !isOpen)
        return {DBWorker::Mending::AccountClosed, {}};

    QString goneFolder;
    for (const Reopening& reopening : kFiles) {
        DatabaseFile& file = reopening.file();
        const QString awaited = file.awaitedFolder(period);
        if (!awaited.isEmpty()) {
            if (isFolder(awaited))
                reopenIn(reopening, awaited);
            else if (reopening.isOfAnAccount)
                goneFolder = awaited;
            continue;
        }

        const QString folder = file.openFolder();
        // A file that the account before left open is its next opener's to close.
        if (folder.isEmpty() || (reopening.isOfAnAccount && folder != account->folder))
            continue;
        // Sound, or set right already by the worker that found it first.
        if (file.movedPath().isEmpty() && !file.isWritableAgain())
            continue;
        if (isFolder(folder)) {
            reopenIn(reopening, folder);
            continue;
        }
        letGo(file, folder, period);
        if (reopening.isOfAnAccount)
            goneFolder = folder;
    }
    if (goneFolder.isEmpty())
        return {};
    return {DBWorker::Mending::FolderGone, goneFolder};
}

} // namespace

void armReopening()
{
    DBWorker::setMender(&mend);
}
