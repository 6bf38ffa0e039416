#include "db/sql/MovedFile.h"

#include "context/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <cerrno>
#include <cstring>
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

/// Whether the file at the connection's path is no longer the one that it opened: removed, or another one there.
bool hasMoved(sqlite3* connection)
{
    int hasMoved = 0;
    return connection && sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK &&
           hasMoved;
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
    const Result failure = Result::failure(error.text());
    if (!watching)
        return failure;
    sqlite3* const connection = handleOf(driver);
    // Whatever the failure: a file that was replaced may fail as read-only, as no database, or otherwise.
    if (hasMoved(connection))
        watching->see(pathOf(connection), "was moved or removed", error.text());
    else if (isWritableAgain(connection))
        watching->see(pathOf(connection), "could only be read when it was opened and takes writes now", error.text());
    else
        return failure;
    return failure.asLogged();
}

void afterWrite(const QSqlDriver* driver)
{
    if (!watching)
        return;
    sqlite3* const connection = handleOf(driver);
    // Inside a transaction nothing is committed yet: the COMMIT is the write that counts.
    if (connection && sqlite3_get_autocommit(connection) && hasMoved(connection))
        watching->see(pathOf(connection), "was moved or removed while it was written",
                      QStringLiteral("committed into the file that went"));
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
