#include "db/DBConnectPool.h"

#include "context/CommonFun.h"
#include "db/Connections.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"

#include <QMutex>

namespace {

const char* connectionPrefix(int kind)
{
    switch (kind) {
    case DuuMsgThread:
        return "DuuMsgThread";
    case SessionMrgThread:
        return "SessionMrgThread";
    case MessageRecordThread:
        return "MessageRecordThread";
    case AgentMsgThread:
        return "AgentMsgThread";
    default:
        return "BasicInfoThread";
    }
}

QBasicMutex poolMutex;

/// Never destroyed: the workers' threads outlive the static objects.
ConnectionSet& pooled()
{
    static auto* const connections = new ConnectionSet;
    return *connections;
}

void closePooled()
{
    const sql::ConnectionsIdle idle;
    const QMutexLocker lock(&poolMutex);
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

    DatabaseFile::makeMissingTables();
    const QMutexLocker lock(&poolMutex);
    return pool->getConnection(threadConnectionName(connectionPrefix(kind)), kind);
}

void DBConnectPool::releaseConnection(const QSqlDatabase&) {}

void DBConnectPool::addConnection(const QString& name, const QSqlDatabase& connection)
{
    const QMutexLocker lock(&poolMutex);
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
    const QMutexLocker lock(&poolMutex);
    pooled().closeAllOn(path);
}

QSqlDatabase DBConnectPool::getConnection(const QString& name, int kind)
{
    const QString path = OpenAccount::ofThisThread()->pathOf(kind);
    return path.isEmpty() ? QSqlDatabase() : pooled().open(name, path);
}
