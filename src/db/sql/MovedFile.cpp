#include "db/sql/MovedFile.h"

#include "context/Log.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>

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
    const char* const path = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!path || !*path)
        return 0;
    // Not the database itself: closing a descriptor of it would drop the locks that this process holds on it.
    QTemporaryFile probe(QFileInfo(QFile::decodeName(path)).path() + "/.lock-probe-XXXXXX");
    if (!probe.open())
        return 0;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    return ::fcntl(probe.handle(), F_SETLK, &lock) != 0 && errno == ENOLCK ? ENOLCK : 0;
}

/// The driver's text, and after it the operating system's cause where there is one: why a file could not be opened,
/// read or written, as SQLite kept it, or a file system that refuses locks.
QString withSystemCause(const QSqlError& error, sqlite3* connection)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    int systemError = 0;
    if (connection && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN))
        systemError = sqlite3_system_errno(connection);
    else if (code == SQLITE_BUSY)
        systemError = lockRefusalBeside(connection);
    if (systemError == 0)
        return error.text();
    return error.text() + "，系统错误:" + qt_error_string(systemError) + " (errno " + QString::number(systemError) +
           ')';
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

void MovedFileWatch::see(const char* what, const QString& detail)
{
    if (!m_hasSeenMove)
        VELMORA_LOG(Error) << " sql::failureOf,ERROR: the file was moved or removed" << what
                           << ", it is opened again，数据库错误:" << detail;
    m_hasSeenMove = true;
}

Result failureOf(const QSqlError& error, const QSqlDriver* driver)
{
    const Result failure = Result::failure(withSystemCause(error, handleOf(driver)), error.nativeErrorCode().toInt());
    // Whatever the failure: a file that was replaced may fail as read-only, as no database, or otherwise.
    if (!watching || !hasMoved(handleOf(driver)))
        return failure;

    watching->see("", error.text());
    return failure.asLogged();
}

void afterWrite(const QSqlDriver* driver)
{
    if (!watching)
        return;
    sqlite3* const connection = handleOf(driver);
    // Inside a transaction nothing is committed yet: the COMMIT is the write that counts.
    if (connection && sqlite3_get_autocommit(connection) && hasMoved(connection))
        watching->see(" while it was written", QStringLiteral("committed into the file that went"));
}

} // namespace sql
