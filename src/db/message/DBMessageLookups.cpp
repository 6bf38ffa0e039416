#include "context/Log.h"
#include "db/message/ChatTables.h"

namespace {

MessageTables tablesOf(const QString& ownId, const QString& chatId)
{
    return chatThenLegacy(DBMsgRecord::getDatabase(), ownId, chatId);
}

/// Without the own id a chat's legacy rows cannot be told from the others.
MessageTables chatThenWholeLegacy(const QString& chatId)
{
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const MessageTable legacy = MessageTable::legacy(db, kLegacyTable);
    return hasChatTable(chatId) ? MessageTables{chatTable(db, chatId), legacy} : MessageTables{legacy};
}

DBMessageSave firstMessageIn(const MessageTables& tables, const QString& clauses, const QString& argument)
{
    return findMessage(tables, clauses, sql::bound(argument)).value_or(DBMessageSave());
}

template <typename... Arguments>
QString firstTextIn(const MessageTables& tables, const QString& column, const QString& clauses,
                    const Arguments&... arguments)
{
    for (const MessageTable& table : tables) {
        if (const std::optional<QString> text = table.firstText(column, clauses + " LIMIT 1", arguments...))
            return *text;
    }
    return {};
}

/// Asks many tables in one statement, and stays well below SQLite's limit of 500. When chats share the id, the last
/// statement that finds it wins.
DBMessageSave findInChatTables(const QSqlDatabase& db, const QString& rowId)
{
    constexpr int kTablesAtOnce = 200;
    const QStringList tables = DBMessage::getAllMsgTableNames(db);

    DBMessageSave found;
    // The first statement takes one table less than the others.
    for (int first = -1; first < tables.size(); first += kTablesAtOnce) {
        QStringList selects;
        for (const QString& table : tables.mid(first, kTablesAtOnce))
            selects.append(MessageTable::chat(db, table).selectRows("id = ?"));
        found = sql::first(db, readMessage, selects.join(" UNION ALL "), sql::repeated(rowId, selects.size()))
                    .value_or(found);
    }
    return found;
}

} // namespace

DBMessageSave DBMessage::getMessageByMessageId(QString chatId, QString messageId)
{
    return firstMessageIn(chatThenWholeLegacy(chatId), "messageid = ?", messageId);
}

DBMessageSave DBMessage::getMessageByVideoRotate(QString chatId, QString value)
{
    return firstMessageIn(chatThenWholeLegacy(chatId), "videoRotate = ?", value);
}

DBMessageSave DBMessage::getMessageByExtension2(const QString& ownId, const QString& chatId, const QString& value)
{
    return firstMessageIn(tablesOf(ownId, chatId), "extension2 = ?", value);
}

DBMessageSave DBMessage::getMessageBySequence(const QString& ownId, const QString& chatId, qint64 sequence)
{
    return firstMessageIn(tablesOf(ownId, chatId), "sequenceId = ?", QString::number(sequence));
}

DBMessageSave DBMessage::getMessageById(const QString& rowId)
{
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const std::optional<DBMessageSave> legacy = MessageTable::legacy(db, kLegacyTable).firstMessage("id = ?", rowId);
    return legacy ? *legacy : findInChatTables(db, rowId);
}

DBMessageSave DBMessage::getFirstMessageOfDay(const QString& ownId, const QString& chatId, const QString& day)
{
    return firstMessageIn(legacyThenChat(DBMsgRecord::getDatabase(), ownId, chatId),
                          "substr(time, 1, 10) = ? ORDER BY ztime", day);
}

QString DBMessage::getAtListBySequence(const QString& ownId, const QString& chatId, const QString& sequence)
{
    return firstTextIn(tablesOf(ownId, chatId), "atlist", "atlist != '' AND sequenceId = ?", sequence);
}

QString DBMessage::getMessageIdBySequence(const QString& ownId, const QString& chatId, const QString& sequence)
{
    return firstTextIn(tablesOf(ownId, chatId), "messageid", "sequenceId = ?", sequence);
}

QString DBMessage::getExtension3BySequence(const QString& ownId, const QString& chatId, qint64 sequence)
{
    return firstTextIn(tablesOf(ownId, chatId), "extension3", "sequenceId = ?", sequence);
}

bool DBMessage::isBurnMessageBySequence(const QString& ownId, const QString& chatId, const QString& sequence)
{
    return firstTextIn(tablesOf(ownId, chatId), "burnFlag", "sequenceId = ?", sequence) == "T";
}

QStringList DBMessage::getSenderBySequence(const QString& ownId, const QString& chatId, qint64 sequence)
{
    return chatOrLegacy(DBMsgRecord::getDatabase(), ownId, chatId).sender(QString::number(sequence));
}

int DBMessage::getReadStateBySequence(const QString&, const QString& chatId, const QString& sequence)
{
    if (!hasChatTable(chatId))
        return MessageTable::NotStored;
    return chatTable(DBMsgRecord::getDatabase(), chatId).readState(sequence);
}

bool DBMessage::isMessageExistByMessageId(QString chatId, QString messageId, bool onlyReadOrDeleted)
{
    if (messageId.isEmpty() || !hasChatTable(chatId))
        return false;

    const MessageTable table = chatTable(DBMsgRecord::getDatabase(), chatId);
    if (onlyReadOrDeleted)
        return table.contains("messageid = ? AND readed IN (?, ?)", messageId, kReadedRead, kReadedDeleted);
    return table.contains("messageid = ?", messageId);
}

QString DBMessage::getLatestZtime(const QString& ownId, const QString& chatId)
{
    return firstTextIn(tablesOf(ownId, chatId), "ztime", QString(kNotDeleted) + " ORDER BY ztime DESC");
}

QString DBMessage::getNextZtime(const QString& ownId, const QString& chatId, const QString& ztime)
{
    return firstTextIn(tablesOf(ownId, chatId), "ztime", QString(kNotDeleted) + " AND ztime > ? ORDER BY ztime", ztime);
}

bool DBMessage::bExistPreOrNextMessage(const QString& ownId, const QString& friendjid, const QString& ztime, bool after,
                                       int kind)
{
    VELMORA_LOG(Info) << "enter DBMessage::bExistPreOrNextMessage-friendjid=" << friendjid;
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const QString condition = QString(kNotDeleted) + (after ? " AND ztime > ?" : " AND ztime < ?") + kindFilter(kind);
    if (hasChatTable(friendjid) && chatTable(db, friendjid).contains(condition, ztime))
        return true;

    const bool exists = legacyRows(db, ownId, friendjid).contains(condition, ztime);
    VELMORA_LOG(Info) << "exist DBMessage::bExistPreOrNextMessage-friendjid=" << friendjid;
    return exists;
}
