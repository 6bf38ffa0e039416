// Opening an account's files again after a fault: the road of an opening, taken by whichever thread finds the fault
// first.

#include "context/AccountFolder.h"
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

/// Whether the file's folder is there: an account's own folder, of the identity that it had when it was opened, not
/// a folder that a mount point or another program shows at its path.
bool isFolderOf(const Reopening& reopening, const QString& path)
{
    return reopening.isOfAnAccount ? AccountFolder::isOwnPresent(path) : QFileInfo(path).isDir();
}

/// Opens the file again in its folder, which exists: made anew with its tables where the file is missing.
void reopenFile(const Reopening& reopening, const QString& folder)
{
    DatabaseFile& file = reopening.file();
    VELMORA_LOG(Info) << " reopen: " << QDir::toNativeSeparators(file.pathIn(folder)) << " is opened again";
    file.reopenIn(folder, reopening.makeTables);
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

} // namespace

DatabaseFile::Mending DatabaseFile::mendFiles(quint64 period)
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
        return {Mending::AccountClosed, {}};

    QString goneFolder;
    for (const Reopening& reopening : kFiles) {
        DatabaseFile& file = reopening.file();
        const QString awaited = file.awaitedFolder(period);
        if (!awaited.isEmpty()) {
            if (isFolderOf(reopening, awaited))
                reopenFile(reopening, awaited);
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
        if (isFolderOf(reopening, folder)) {
            reopenFile(reopening, folder);
            continue;
        }
        letGo(file, folder, period);
        if (reopening.isOfAnAccount)
            goneFolder = folder;
    }
    if (goneFolder.isEmpty())
        return {};
    return {Mending::FolderGone, goneFolder};
}
