#include "db/DBConnectPool.h"

#include "context/CommonFun.h"
#include "context/UserConfig.h"
#include "db/Connections.h"
#include "db/sql/ConnectionUse.h"

#include <QMutex>

namespace {

struct Kind
{
    const char* connectionPrefix;
    QString UserConfig::*path;
};

Kind describe(int kind)
{
    switch (kind) {
    case DuuMsgThread:
        return {"DuuMsgThread", &UserConfig::duuDbPath};
    case SessionMrgThread:
        return {"SessionMrgThread", &UserConfig::sessionDbPath};
    case MessageRecordThread:
        return {"MessageRecordThread", &UserConfig::messageDbPath};
    case AgentMsgThread:
        return {"AgentMsgThread", &UserConfig::agentDbPath};
    default:
        return {"BasicInfoThread", &UserConfig::basicInfoDbPath};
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

    const QMutexLocker lock(&poolMutex);
    return pool->getConnection(threadConnectionName(describe(kind).connectionPrefix), kind);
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

QSqlDatabase DBConnectPool::getConnection(const QString& name, int kind)
{
    const UserConfig* const account = CommonFun::getUserContext();
    const QString path = account ? account->*describe(kind).path : QString();
    return path.isEmpty() ? QSqlDatabase() : pooled().open(name, path);
}
