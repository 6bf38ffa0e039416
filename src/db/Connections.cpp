#include "db/Connections.h"

#include "db/sql/KeptStatements.h"
#include "db/sql/WriteTurn.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

namespace {

constexpr int kDefaultBusyTimeoutMs = 30'000;
/// How much of a transaction's changed pages a connection keeps in memory, in KiB, before it writes them to the file.
/// Writing them takes the file's exclusive lock, which would keep readers out until the commit.
constexpr int kUnwrittenChangesKiB = 64 * 1024;
std::atomic<int> busyTimeoutMs{kDefaultBusyTimeoutMs};

} // namespace

void setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

int busyTimeout()
{
    return busyTimeoutMs;
}

bool ensureDatabaseFile(const QString& path)
{
    // Never open a file that exists: closing it would drop the locks that this process's connections hold on it.
    QFile file(path);
    if (file.open(QIODevice::NewOnly))
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.exists();
}

QSqlDatabase openDatabase(const QString& connectionName, const QString& path)
{
    if (!ensureDatabaseFile(path))
        return {};

    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    connection.setDatabaseName(path);
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(busyTimeout()));
    if (!connection.open()) {
        closeDatabase(connection);
        return connection;
    }
    sql::takeTurnsOn(connection, busyTimeout());
    // The journal and synchronous modes stay as they are: other builds open the same files.
    QSqlQuery(connection).exec("PRAGMA cache_spill = -" + QString::number(kUnwrittenChangesKiB));
    return connection;
}

void closeDatabase(QSqlDatabase& connection)
{
    if (!connection.isValid())
        return;

    const QString name = connection.connectionName();
    // SQLite closes no connection that has statements left.
    sql::kept::release(connection);
    connection.close();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

QString threadConnectionName(const QString& prefix)
{
    return prefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QSqlDatabase ConnectionSet::open(const QString& name, const QString& path)
{
    QSqlDatabase connection = m_connections.value(name);
    if (connection.isOpen() && connection.databaseName() == path)
        return connection;

    m_connections.remove(name);
    closeDatabase(connection);
    // A file that its opener has not made, or that was removed, is not made here without its tables.
    if (!QFileInfo::exists(path))
        return {};
    connection = openDatabase(name, path);
    if (connection.isOpen())
        m_connections.insert(name, connection);
    return connection;
}

void ConnectionSet::add(const QString& name, const QSqlDatabase& connection)
{
    if (!m_connections.contains(name))
        m_connections.insert(name, connection);
}

void ConnectionSet::closeAll()
{
    for (QSqlDatabase& connection : m_connections)
        closeDatabase(connection);
    m_connections.clear();
}
