#include "db/sql/MovedFile.h"

#include "context/AccountFolder.h"
#include "context/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace sql {
namespace {

thread_local MovedFileWatch* watching = nullptr;
/// The file whose connection this thread's last getter could not hand out, since it does not open at its path.
thread_local QString refusedAt;

std::atomic<bool> faultNoted{false};

sqlite3* handleOf(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString pathOf(sqlite3* connection)
{
    const char* const path = sqlite3_db_filename(connection, "main");
    return path ? QFile::decodeName(path) : QString();
}

/// The pages that the connection has written into its file so far.
qint64 pagesWritten(sqlite3* connection)
{
    int written = 0;
    int highest = 0;
    sqlite3_db_status(connection, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0);
    return written;
}

/// Whether the file at the connection's path is no longer the one that it opened: removed, or another one there.
bool hasMoved(sqlite3* connection)
{
    int hasMoved = 0;
    return connection && sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK &&
           hasMoved;
}

/// ENOLCK when the file system of the connection's file refuses locks, which SQLite reports as a file that is locked,
/// with no cause of the system's: a lock on a file of this process's own beside it tells. Otherwise 0.
int lockRefusalBeside(sqlite3* connection)
{
    const QString path = connection ? pathOf(connection) : QString();
    if (path.isEmpty())
        return 0;
    // Not the database itself: closing a descriptor of it would drop the locks that this process holds on it. Made
    // only in an account's own folder, as every writer below one: not below a mount point, nor in another folder at
    // its path.
    const QString folder = QFileInfo(path).path();
    const QString account = AccountFolder::holding(folder);
    if (!account.isEmpty() && !AccountFolder::isOwnPresent(account))
        return 0;
    QTemporaryFile probe(folder + "/.lock-probe-XXXXXX");
    if (!probe.open())
        return 0;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    return ::fcntl(probe.handle(), F_SETLK, &lock) != 0 && errno == ENOLCK ? ENOLCK : 0;
}

/// The operating system's cause of a failure where there is one: why a file could not be opened, read or written, as
/// SQLite kept it, or a file system that refuses locks. Otherwise 0.
int systemCause(const QSqlError& error, sqlite3* connection)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (connection && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN))
        return sqlite3_system_errno(connection);
    if (code == SQLITE_BUSY)
        return lockRefusalBeside(connection);
    return 0;
}

/// The driver's text, and after it the system's cause where there is one.
QString withSystemCause(const QSqlError& error, int systemError)
{
    if (systemError == 0)
        return error.text();
    return error.text() + "，系统错误:" + qt_error_string(systemError) + " (errno " + QString::number(systemError) +
           ')';
}

/// Opened read-only, while the file takes writes now: opened again, the connection writes.
bool isWritableAgain(sqlite3* connection)
{
    return connection && sqlite3_db_readonly(connection, "main") == 1 && whyNotWritable(pathOf(connection)).isEmpty();
}

} // namespace

MovedFileWatch::MovedFileWatch() : m_outer(watching)
{
    watching = this;
}

MovedFileWatch::~MovedFileWatch()
{
    watching = m_outer;
}

void MovedFileWatch::see(const QString& path, const char* what, const QString& detail)
{
    if (m_hasSeenMove)
        return;
    m_hasSeenMove = true;
    // An account folder that went with its disk is not made again below the mount point: nothing is stored until it
    // is back.
    const QString folder = QFileInfo(path).absolutePath();
    // Known by its identity: a folder that a mount point or another program shows at its path is not it.
    const bool isFolderThere =
        AccountFolder::holding(folder).isEmpty() ? QFileInfo(folder).isDir() : AccountFolder::isOwnPresent(folder);
    if (!path.isEmpty() && !isFolderThere)
        VELMORA_LOG(Error) << " sql::failureOf,ERROR: the folder " << QDir::toNativeSeparators(folder)
                           << " is gone, nothing is stored until it is back，数据库错误:" << detail;
    else
        VELMORA_LOG(Error) << " sql::failureOf,ERROR: the file " << what
                           << ", it is opened again，数据库错误:" << detail;
}

Result failureOf(const QSqlError& error, const QSqlDriver* driver)
{
    sqlite3* const connection = handleOf(driver);
    const int systemError = systemCause(error, connection);
    const Result failure = Result::failure(withSystemCause(error, systemError), error.nativeErrorCode().toInt(),
                                           connection ? pathOf(connection) : QString(), systemError);
    // Whatever the failure: a file that was replaced may fail as read-only, as no database, or otherwise.
    const char* what = nullptr;
    if (hasMoved(connection))
        what = "was moved or removed";
    else if (isWritableAgain(connection))
        what = "could only be read when it was opened and takes writes now";
    if (!what)
        return failure;
    faultNoted.store(true, std::memory_order_release);
    if (!watching)
        return failure;
    watching->see(pathOf(connection), what, error.text());
    return failure.asLogged();
}

Result refuseIfMoved(sqlite3* connection)
{
    if (!hasMoved(connection))
        return Result::success();
    faultNoted.store(true, std::memory_order_release);
    const QString path = pathOf(connection);
    const Result failure = Result::failure("the file " + QDir::toNativeSeparators(path) +
                                               " is no longer at its path, nothing is written to it",
                                           SQLITE_READONLY_DBMOVED, path, 0);
    if (!watching)
        return failure;
    watching->see(path, "was moved or removed", failure.error());
    return failure.asLogged();
}

void noteMissingFile(const QString& path)
{
    faultNoted.store(true, std::memory_order_release);
    const QString detail = QDir::toNativeSeparators(path) + " is not there";
    if (watching) {
        watching->see(path, "was moved or removed", detail);
        return;
    }
    // Told here, since no statement fails for it: the next connection handed out outside a statement mends it.
    VELMORA_LOG(Error) << " sql::failureOf,ERROR: the file was moved or removed, it is opened again，数据库错误:"
                       << detail;
}

Result notOpen()
{
    // The cause that the failed open told: SQLite's code for a file that cannot be opened, of the file at that path.
    const Result failure = refusedAt.isEmpty()
                               ? Result::failure(QStringLiteral("database not open"))
                               : Result::failure(QStringLiteral("database not open"), SQLITE_CANTOPEN, refusedAt, 0);
    return watching && watching->m_hasSeenMove ? failure.asLogged() : failure;
}

void noteRefusedAt(const QString& path)
{
    if (refusedAt != path)
        refusedAt = path;
}

bool isFaultNoted()
{
    return faultNoted.load(std::memory_order_acquire);
}

void takeNotedFault()
{
    faultNoted.store(false, std::memory_order_release);
}

void afterWrite(const QSqlDriver* driver, qint64 pagesWrittenBefore)
{
    sqlite3* const connection = handleOf(driver);
    // Inside a transaction nothing is committed yet: the COMMIT is the write that counts.
    if (!connection || !sqlite3_get_autocommit(connection))
        return;
    if (hasMoved(connection)) {
        faultNoted.store(true, std::memory_order_release);
        if (watching) {
            watching->see(pathOf(connection), "was moved or removed while it was written",
                          QStringLiteral("committed into the file that went"));
            return;
        }
        // What a host's thread stored went into a file that is no longer at its path: told, and the next connection
        // handed out outside a statement sets the file right.
        VELMORA_LOG(Error) << " sql::failureOf,ERROR: the file " << QDir::toNativeSeparators(pathOf(connection))
                           << " was moved or removed while it was written, what was committed may not be in the file "
                              "at its path";
        return;
    }
    // A roll-back, or a commit of nothing, writes no page, and proves nothing of the file.
    if (pagesWrittenBefore >= 0 && pagesWritten(connection) > pagesWrittenBefore)
        noteStored(pathOf(connection));
}

qint64 pagesWrittenIfAnyFailureGoesOn(const QSqlDriver* driver)
{
    if (!isAnyFailureGoingOn())
        return -1;
    sqlite3* const connection = handleOf(driver);
    return connection ? pagesWritten(connection) : -1;
}

bool isReadOnly(const QSqlDriver* driver)
{
    sqlite3* const connection = handleOf(driver);
    return connection && sqlite3_db_readonly(connection, "main") == 1;
}

QString whyNotWritable(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace sql
