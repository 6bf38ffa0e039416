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

/// Whether the file's folder is there: the one of the identity that it had when it was opened, not a folder that a
/// mount point or another program shows at its path.
bool isFolderOf(const QString& path)
{
    return AccountFolder::isOwnPresent(path);
}

/// Opens the file again in its folder, which exists: made anew with its tables where the file is missing. A path that
/// does not open is awaited, and tried again, without a word, until it opens.
void reopenFile(DatabaseFile& file, const QString& folder, quint64 period, bool isAwaited)
{
    const QString path = QDir::toNativeSeparators(file.pathIn(folder));
    if (!isAwaited)
        VELMORA_LOG(Info) << " reopen: " << path << " is opened again";
    const bool isOpen = file.reopenIn(folder, file.kind().remakeTables, period);
    if (isOpen && isAwaited)
        VELMORA_LOG(Info) << " reopen: " << path << " opens again";
    else if (!isOpen && !isAwaited)
        VELMORA_LOG(Info) << " reopen: " << path << " does not open, it is tried again at the next request";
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

// After a fault a file is made anew at most with its tables: the rows that an opening takes over from an older client
// once are not taken over again.

// Each runs in one commit for its file, and reads the tables that the file has inside it.

void remakeTables::basicInfo()
{
    DB::loadTableSchema();
    DB::createTable();
}

void remakeTables::messages()
{
    DBMsgRecord::createMsgRecordTable();
}

void remakeTables::sessions()
{
    SessionDBManager::loadTableSchema();
    SessionDBManager::createTable();
}

void remakeTables::duu()
{
    DuuDBManager::loadTableSchema();
    DuuDBManager::createTable();
}

void remakeTables::agent()
{
    AgentDBManager::loadTableSchema();
    AgentDBManager::createTable();
}

void remakeTables::allUsers()
{
    if (!CAllUserInfoDB::isUserUIDInfoTableExist())
        CAllUserInfoDB::createTable();
}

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

    // Taken once, for every file that awaits its path: the first one's try begins the next interval.
    const bool isPathTryDueNow = isPathTryDue();
    QString goneFolder;
    for (int row = 0; row < kFileKindCount; ++row) {
        DatabaseFile& file = DatabaseFile::at(row);
        const FileKind& kind = file.kind();
        const QString awaited = file.awaitedFolder(period);
        if (!awaited.isEmpty()) {
            // A path that does not open is tried once in an interval, whoever mends the files and for whichever fault.
            if (!isFolderOf(awaited)) {
                if (kind.isOfAnAccount)
                    goneFolder = awaited;
            } else if (isPathTryDueNow || !file.isItsPathAwaited()) {
                reopenFile(file, awaited, period, /*isAwaited*/ true);
            }
            continue;
        }

        const QString folder = file.openFolder();
        // A file that the account before left open is its next opener's to close.
        if (folder.isEmpty() || (kind.isOfAnAccount && folder != account->folder))
            continue;
        // Sound, or set right already by the worker that found it first.
        if (file.movedPath().isEmpty() && !file.isWritableAgain())
            continue;
        if (isFolderOf(folder)) {
            reopenFile(file, folder, period, /*isAwaited*/ false);
            continue;
        }
        letGo(file, folder, period);
        if (kind.isOfAnAccount)
            goneFolder = folder;
    }
    if (goneFolder.isEmpty())
        return {};
    return {Mending::FolderGone, goneFolder};
}
