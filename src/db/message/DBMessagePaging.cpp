// Several tables are read one by one: SQLite refuses a union of more than 500, and the writer gets its turn in between.
#include "db/message/ChatTables.h"

namespace {

constexpr int kPageSize = 1000;

QList<DBMessageSave> readEverything(const MessageTables& tables)
{
    QList<DBMessageSave> messages;
    for (const MessageTable& table : tables)
        messages += table.messages(kNotDeleted);
    return messages;
}

/// The offset and the size count over the tables as one sequence.
QList<DBMessageSave> readPage(const MessageTables& tables, qint64 offset)
{
    QList<DBMessageSave> page;
    for (const MessageTable& table : tables) {
        if (offset > 0) {
            const QString skipped = table.select("1", QString(kNotDeleted) + " LIMIT ?");
            const qint64 count = sql::scalar(table.db(), "SELECT count(*) FROM (" + skipped + ')', offset).toLongLong();
            if (count < offset) {
                offset -= count;
                continue;
            }
        }

        page += table.messages(QString(kNotDeleted) + " LIMIT ? OFFSET ?", kPageSize - page.size(), offset);
        if (page.size() == kPageSize)
            break;
        offset = 0;
    }
    return page;
}

} // namespace

QList<DBMessageSave> DBMessage::getAllMessages(int offset, bool all)
{
    const MessageTables tables = allTables(DBMsgRecord::getThreadDatabase());
    return all ? readEverything(tables) : readPage(tables, offset);
}

QList<DBMessageSave> DBMessage::selectMessagesByJid(const QString& ownId, const QString& chatId, qint64 offset,
                                                    bool all)
{
    const MessageTables tables = legacyThenChat(DBMsgRecord::getThreadDatabase(), ownId, chatId);
    return all ? readEverything(tables) : readPage(tables, offset);
}

QVector<DBMessageSave> DBMessage::getMessagesByJids(const QString&, const QString& ownId, const QStringList& chatIds)
{
    return readEverything(legacyThenChat(DBMsgRecord::getThreadDatabase(), ownId, chatIds)).toVector();
}

QStringList DBMessage::getDaysWithMessages(const QString& ownId, const QString& chatId, const QString& month, int kind)
{
    const QString clauses = "substr(time, 1, 7) = ?" + kindFilter(kind) + " ORDER BY 1";
    QStringList days;
    for (const MessageTable& table : chatThenLegacy(DBMsgRecord::getDatabase(), ownId, chatId))
        days += sql::texts(table.db(), table.select("DISTINCT substr(time, 1, 10)", clauses), month);
    return days;
}

QStringList DBMessage::getLocalSequenceIds(const QString& ownId, const QString& chatId, qint64 from, qint64 to)
{
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const QString legacy = legacyRows(db, ownId, chatId).select("sequenceId", kInSequenceRange);
    if (!hasChatTable(chatId))
        return sql::texts(db, legacy, from, to);

    const QString chat = chatTable(db, chatId).select("sequenceId", kInSequenceRange);
    return sql::texts(db, legacy + " UNION ALL " + chat + " ORDER BY sequenceId", from, to, from, to);
}
