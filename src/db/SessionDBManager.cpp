#include "db/SessionDBManager.h"

#include "db/DBConnectPool.h"

void SessionDBManager::closeDB()
{
    file().close();
}

QSqlDatabase SessionDBManager::getThreadDatabase()
{
    return DBConnectPool::openConnection(SessionMrgThread);
}
