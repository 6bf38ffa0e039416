#include "db/DB.h"

#include "db/DBConnectPool.h"

void DB::closeDB()
{
    file().close();
    DBConnectPool::closeAllConnections();
}

QSqlDatabase DB::getThreadDatabase()
{
    return DBConnectPool::openConnection(BasicInfoThread);
}

bool DB::checkDBWritable()
{
    return isTableWritable(getThreadDatabase(), "latestfriendnew", "jid");
}

bool DB::replaceColumnText(const QSqlDatabase& db, const QString& table, const QString& column, const QString& from,
                           const QString& to)
{
    return replaceInColumn(db, table, column, from, to);
}
