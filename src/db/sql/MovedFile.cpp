#include "db/sql/MovedFile.h"

#include "context/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace sql {
namespace {

thread_local MovedFileWatch* watching = nullptr;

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
    // Not the database itself: closing a descriptor of it would drop the locks that this process holds on it.
    QTemporaryFile probe(QFileInfo(path).path() + "/.lock-probe-XXXXXX");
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
    if (!path.isEmpty() && !QFileInfo(folder).isDir())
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
    if (!watching)
        return failure;
    // Whatever the failure: a file that was replaced may fail as read-only, as no database, or otherwise.
    if (hasMoved(connection))
        watching->see(pathOf(connection), "was moved or removed", error.text());
    else if (isWritableAgain(connection))
        watching->see(pathOf(connection), "could only be read when it was opened and takes writes now", error.text());
    else
        return failure;
    return failure.asLogged();
}

void afterWrite(const QSqlDriver* driver, qint64 pagesWrittenBefore)
{
    if (!watching && pagesWrittenBefore < 0)
        return;
    sqlite3* const connection = handleOf(driver);
    // Inside a transaction nothing is committed yet: the COMMIT is the write that counts.
    if (!connection || !sqlite3_get_autocommit(connection))
        return;
    if (watching && hasMoved(connection))
        watching->see(pathOf(connection), "was moved or removed while it was written",
                      QStringLiteral("committed into the file that went"));
    // A roll-back, or a commit of nothing, writes no page, and proves nothing of the file.
    else if (pagesWrittenBefore >= 0 && pagesWritten(connection) > pagesWrittenBefore)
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
