#include "db/DBConnectPool.h"

#include "context/CommonFun.h"
#include "context/LockOrder.h"
#include "db/Connections.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"

#include <QFileInfo>

#include <mutex>

namespace {

const char* connectionPrefix(int kind)
{
    return DatabaseFile::ofKind(kind).kind().poolPrefix;
}

/// Never destroyed: the workers' threads outlive the static objects.
RankedMutex& poolMutex()
{
    static auto* const mutex = new RankedMutex(LockRank::Pool, "the pooled connections");
    return *mutex;
}

/// Never destroyed: the workers' threads outlive the static objects.
ConnectionSet& pooled()
{
    static auto* const connections = new ConnectionSet;
    return *connections;
}

void closePooled()
{
    const sql::ConnectionsIdle idle;
    const std::lock_guard<RankedMutex> lock(poolMutex());
    pooled().closeAll();
}

} // namespace

DBConnectPool::~DBConnectPool()
{
    closePooled();
}

QSqlDatabase DBConnectPool::openConnection(int kind)
{
    DBConnectPool* const pool = CommonFun::getDBConnectPool();
    if (!pool)
        return {};

    DatabaseFile::upkeep();
    QSqlDatabase connection;
    {
        const std::lock_guard<RankedMutex> lock(poolMutex());
        connection = pool->getConnection(threadConnectionName(connectionPrefix(kind)), kind);
    }
    // Removed while it was open: only its opener, or the road that mends it, makes it again with its tables.
    if (!connection.isValid()) {
        const QString path = OpenAccount::ofThisThread()->pathOf(kind);
        if (!path.isEmpty() && !QFileInfo::exists(path))
            DatabaseFile::ofKind(kind).noteMissingAt(path);
    }
    return connection;
}

void DBConnectPool::releaseConnection(const QSqlDatabase&) {}

void DBConnectPool::addConnection(const QString& name, const QSqlDatabase& connection)
{
    const std::lock_guard<RankedMutex> lock(poolMutex());
    pooled().add(name, connection);
}

void DBConnectPool::closeAllConnections()
{
    if (CommonFun::getDBConnectPool())
        closePooled();
}

void DBConnectPool::closeConnectionsOn(const QString& path)
{
    const sql::ConnectionsIdle idle;
    const std::lock_guard<RankedMutex> lock(poolMutex());
    pooled().closeAllOn(path);
}

QSqlDatabase DBConnectPool::getConnection(const QString& name, int kind)
{
    const QString path = OpenAccount::ofThisThread()->pathOf(kind);
    return path.isEmpty() ? QSqlDatabase() : pooled().open(name, path);
}
