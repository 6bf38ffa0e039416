#include "db/DBConnectPool.h"

#include "context/CommonFun.h"
#include "db/Connections.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"

namespace {

/// Closes every file's pooled connections, once no statement runs.
void closePooled()
{
    const sql::ConnectionsIdle idle;
    for (int row = 0; row < kFileKindCount; ++row)
        DatabaseFile::at(row).closePooled();
}

} // namespace

DBConnectPool::~DBConnectPool()
{
    closePooled();
}

QSqlDatabase DBConnectPool::openConnection(int kind)
{
    DatabaseFile::upkeep();
    // A pool that the host releases meanwhile closes its connections, and is destroyed, only once this use ends: the
    // connection is opened wholly before that close, or refused.
    const sql::ConnectionUse use(sql::ConnectionUse::Scope::Request);
    DBConnectPool* const pool = CommonFun::getDBConnectPool();
    if (!pool)
        return {};
    return pool->getConnection(threadConnectionName(DatabaseFile::ofKind(kind).kind().poolPrefix), kind);
}

void DBConnectPool::releaseConnection(const QSqlDatabase&) {}

void DBConnectPool::addConnection(const QString& name, const QSqlDatabase& connection)
{
    for (int row = 0; row < kFileKindCount; ++row) {
        if (DatabaseFile::at(row).kind().poolPrefix && name.startsWith(DatabaseFile::at(row).kind().poolPrefix)) {
            DatabaseFile::at(row).addPooled(name, connection);
            return;
        }
    }
    DatabaseFile::basicInfo().addPooled(name, connection);
}

void DBConnectPool::closeAllConnections()
{
    if (CommonFun::getDBConnectPool())
        closePooled();
}

void DBConnectPool::closeConnectionsOn(const QString& path)
{
    const sql::ConnectionsIdle idle;
    for (int row = 0; row < kFileKindCount; ++row)
        DatabaseFile::at(row).closeConnectionsOn(path);
}

QSqlDatabase DBConnectPool::getConnection(const QString& name, int kind)
{
    const QString path = OpenAccount::ofThisThread()->pathOf(kind);
    return path.isEmpty() ? QSqlDatabase() : DatabaseFile::ofKind(kind).pooledConnection(name, path);
}
