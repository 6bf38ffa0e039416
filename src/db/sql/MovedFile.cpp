#include "db/sql/MovedFile.h"

#include "context/Log.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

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

/// The driver's text, and after it the operating system's cause where SQLite kept one: a file that cannot be opened
/// or an I/O error says why the system refused, which the driver's text does not.
QString withSystemCause(const QSqlError& error, sqlite3* connection)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    if ((code != SQLITE_IOERR && code != SQLITE_CANTOPEN) || systemError == 0)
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
