#include "db/message/DBMsgRecord.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Log.h"
#include "context/UserConfig.h"
#include "db/Connections.h"
#include "db/DBConnectPool.h"
#include "db/message/ChatTables.h"

QSqlDatabase DBMsgRecord::getThreadDatabase()
{
    return DBConnectPool::openConnection(MessageRecordThread);
}

bool DBMsgRecord::isExistTable(const QString& table)
{
    VELMORA_LOG(Info) << " DBMsgRecord::isExistTable:begin";
    const bool exists = tableExists(getDatabase(), table);
    VELMORA_LOG(Info) << " DBMsgRecord::isExistTable:end";
    return exists;
}

bool DBMsgRecord::isTableExistCached(const QString& table)
{
    // The file must not close in between: the name would count for the next one, and saving would never make its table.
    const sql::ConnectionUse use;
    const bool exists = isKnownOrPresent(getDatabase(), table);
    if (exists)
        cacheExistingTable(table);
    return exists;
}

void DBMsgRecord::cacheExistingTable(const QString& table)
{
    if (GlobalData* const context = CommonFun::getGlobalData())
        context->addMsgTable(table);
}

bool DBMsgRecord::checkMessageDB()
{
    return isTableWritable(getThreadDatabase(), kLegacyTable, "id");
}

bool DBMsgRecord::openReadOnly(QSqlDatabase& connection)
{
    connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    return !connection.open();
}

void DBMsgRecord::removeDataBaseKey()
{
    constexpr char kCipherDriver[] = "SQLITECIPHER";
    const UserConfig* const account = CommonFun::getUserContext();
    if (!account || !isDriverAvailable(kCipherDriver))
        return;

    QSqlDatabase connection = registerConnection(kCipherDriver, threadConnectionName("VelmoraIMRemoveKey"));
    connection.setDatabaseName(account->messageDbPath);
    connection.setPassword(CommonFun::getMyJid());
    connection.setConnectOptions("QSQLITE_REMOVE_KEY");
    connection.open();
    closeDatabase(connection);
}

bool DBMsgRecord::replaceColumnText(const QSqlDatabase& db, const QString& table, const QString& column,
                                    const QString& from, const QString& to)
{
    return replaceInColumn(db, table, column, from, to);
}

DBMessageSave DBMsgRecord::readMessageRow(const QSqlQuery& query)
{
    return readMessage(sql::Row(query));
}
