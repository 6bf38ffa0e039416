#include "db/sql/MovedFile.h"

#include "context/Log.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

namespace sql {
namespace {

thread_local MovedFileWatch* watching = nullptr;

/// Whether SQLite refused a write because the connection's file is no longer at its path.
bool isForAMovedFile(const QSqlError& error, const QSqlDriver* driver)
{
    if ((error.nativeErrorCode().toInt() & 0xff) != SQLITE_READONLY || !driver)
        return false;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* const connection = *static_cast<sqlite3* const*>(handle.constData());
    int hasMoved = 0;
    return connection && sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK &&
           hasMoved;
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

Result failureOf(const QSqlError& error, const QSqlDriver* driver)
{
    const Result failure = Result::failure(error.text());
    if (!watching || !isForAMovedFile(error, driver))
        return failure;

    if (!watching->m_hasSeenMove)
        VELMORA_LOG(Error) << " sql::failureOf,ERROR: the file was moved or removed, it is opened again，数据库错误:"
                           << error.text();
    watching->m_hasSeenMove = true;
    return failure.asLogged();
}

} // namespace sql
