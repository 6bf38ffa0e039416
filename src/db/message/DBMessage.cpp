#include "db/message/DBMessage.h"

#include "context/Log.h"
#include "db/Connections.h"
#include "db/message/ChatTables.h"

#include <map>
#include <set>

namespace {

const QLatin1String kChatTablePrefix("msgrecord_");

/// Finds or makes a chat's table, and leaves the known tables as they are.
bool ensureChatTable(const QSqlDatabase& db, const QString& table)
{
    if (isKnownOrPresent(db, table))
        return true;

    // Its messages are lost, unless the reason was told already.
    const sql::Result created = createTable(db, chatTableDefinition(table));
    created.orLogLine("DBMessage::createMessageTableByChatUid error" + table + " ,errorText:" + created.error());
    return created;
}

QSqlDatabase connectionForSaving()
{
    const QSqlDatabase pooled = DBMsgRecord::getThreadDatabase();
    if (isDriverAvailable(pooled.driverName()))
        return pooled;

    VELMORA_LOG(Debug) << "DBMessage::saveMessage DriverNotAvailable driverName " << pooled.driverName();
    return DBMsgRecord::getDatabase();
}

/// Saves into one chat's table. Its statements stay prepared for the connection from batch to batch.
class ChatWriter
{
public:
    ChatWriter(const QSqlDatabase& db, const QString& table)
        : m_findMessageId(db, "SELECT 1 FROM " + table + " WHERE messageid = ?"), m_insert(db, messageInsert(table))
    {
    }

    void save(const DBMessageSave& message)
    {
        bool isStored = false;
        const sql::Result looked =
            message.messageid.isEmpty() ? sql::Result::success() : m_findMessageId.find(isStored, message.messageid);
        if (isStored)
            return;

        bindMessage(m_insert, message, m_mapping);
        const sql::Result inserted = m_insert();
        // One that did not run, since the look-up ended the batch, is the commit's to tell.
        if (!inserted && !inserted.isLogged()) {
            inserted.orLog("DBMessage::saveMessage( const QString& myjid, const DBMessageSave& saveData ),"
                           "ERROR:保存消息失败.msgid=" +
                           message.messageid);
            // The row's line tells it: a look-up that failed with it is not told again by the batch.
            looked.markLogged();
        }
    }

private:
    sql::DirectStatement m_findMessageId;
    sql::DirectStatement m_insert;
    const TypeMapping& m_mapping = TypeMapping::chatWriter();
};

} // namespace

QString DBMessage::tableNameForChat(const QString& chatId)
{
    return sql::identifier(kChatTablePrefix + chatId);
}

bool DBMessage::createMessageTableByChatUid(const QString& table, const QSqlDatabase& db)
{
    // The table with its indexes, or nothing.
    sql::Transaction batch(db);
    const bool exists = ensureChatTable(batch, table) && batch.commit();
    if (exists)
        DBMsgRecord::cacheExistingTable(table);
    return exists;
}

QStringList DBMessage::getAllMsgTableNames(QSqlDatabase db)
{
    const auto read = [](const sql::Row& row) { return sql::identifier(row.text(0)); };
    return sql::rows(db, read, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ? AND name != ?",
                     sql::containing(kLegacyTable), kLegacyTable);
}

QStringList DBMessage::getAllMsgTableChatIds()
{
    QStringList chatIds;
    for (const QString& table : getAllMsgTableNames(DBMsgRecord::getThreadDatabase())) {
        const QString name = sql::unquoted(table);
        chatIds.append(name.startsWith(kChatTablePrefix) ? name.mid(kChatTablePrefix.size()) : name);
    }
    return chatIds;
}

bool DBMessage::isColumnExist(const QString& tableName, const QString& columnName)
{
    return tableHasColumn(DBMsgRecord::getDatabase(), sql::unquoted(tableName), columnName);
}

void DBMessage::saveMessage(const QList<DBMessageSave>& saveList)
{
    if (saveList.isEmpty())
        return;

    sql::Transaction batch(connectionForSaving());
    std::map<QString, ChatWriter> writers;
    // A table that could not be made is not tried again for the chat's later messages: behind another process's lock
    // each try would wait the whole busy timeout.
    std::set<QString> unmade;
    for (const DBMessageSave& message : saveList) {
        if (batch.hasFailed())
            break; // The file failed: the commit tells it once.
        const QString table = tableNameForChat(message.unique_jid);
        if (unmade.count(table) != 0)
            continue;
        if (writers.count(table) == 0 && !ensureChatTable(batch, table)) {
            unmade.insert(table);
            continue;
        }
        writers.try_emplace(table, batch, table).first->second.save(message);
    }

    // A new table becomes known only now: no other connection saw it before, and a roll-back takes it away again.
    if (batch.commit()) {
        for (const auto& [table, writer] : writers)
            DBMsgRecord::cacheExistingTable(table);
    }
}
