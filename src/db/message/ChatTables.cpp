/*
 * Works out which tables hold a chat's messages, and builds conditions for queries on them. A
 * chat's own table enters its list only after hasChatTable has found it, while the legacy rows are
 * always there and are picked by own id and chat id. The order of a list matters, since
 * findMessage stops at the first table that has a row.
 */
#include "db/message/ChatTables.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>

bool isKnownOrPresent(const QSqlDatabase& db, const QString& table)
{
    const GlobalData* const context = CommonFun::getGlobalData();
    // Without a context only the database is asked, and by the bare name, without the quotes that
    // a statement may need.
    return (context && context->containsMsgTable(table)) || tableExists(db, sql::unquoted(table));
}

bool hasChatTable(const QString& chatId)
{
    return DBMsgRecord::isTableExistCached(DBMessage::tableNameForChat(chatId));
}

MessageTable chatTable(const QSqlDatabase& db, const QString& chatId)
{
    return MessageTable::chat(db, DBMessage::tableNameForChat(chatId));
}

MessageTable legacyRows(const QSqlDatabase& db, const QString& ownId, const QString& chatId)
{
    return MessageTable::legacy(db, kLegacyTable, ownId, chatId);
}

MessageTables legacyThenChat(const QSqlDatabase& db, const QString& ownId, const QString& chatId)
{
    MessageTables tables{legacyRows(db, ownId, chatId)};
    if (hasChatTable(chatId))
        tables.push_back(chatTable(db, chatId));
    return tables;
}

MessageTables legacyThenChat(const QSqlDatabase& db, const QString& ownId, const QStringList& chatIds)
{
    MessageTables tables;
    QSet<QString> taken;
    for (const QString& chatId : chatIds) {
        for (const MessageTable& table : legacyThenChat(db, ownId, chatId)) {
            // The first chat to bring a table decides its place, and an id listed twice adds
            // nothing the second time.
            if (!taken.contains(table.rowsKey()))
                tables.push_back(table);
            taken.insert(table.rowsKey());
        }
    }
    return tables;
}

MessageTables chatThenLegacy(const QSqlDatabase& db, const QString& ownId, const QString& chatId)
{
    MessageTables tables = legacyThenChat(db, ownId, chatId);
    std::reverse(tables.begin(), tables.end());
    return tables;
}

MessageTable chatOrLegacy(const QSqlDatabase& db, const QString& ownId, const QString& chatId)
{
    return hasChatTable(chatId) ? chatTable(db, chatId) : legacyRows(db, ownId, chatId);
}

MessageTables allTables(const QSqlDatabase& db)
{
    MessageTables tables{MessageTable::legacy(db, kLegacyTable)};
    for (const QString& name : DBMessage::getAllMsgTableNames(db))
        tables.push_back(MessageTable::chat(db, name));
    return tables;
}

std::optional<DBMessageSave> findMessage(const MessageTables& tables, const QString& clauses, const QVariant& argument)
{
    for (const MessageTable& table : tables) {
        // The limit is appended last, so the clauses may end in ORDER BY but must not bring a
        // LIMIT of their own.
        if (std::optional<DBMessageSave> message = table.firstMessage(clauses + " LIMIT 1", argument))
            return message;
    }
    return std::nullopt;
}

QString kindFilter(int kind)
{
    // Each text begins with AND, so a condition must stand before it. A NULL extension1 fails the
    // comparison just as an empty one does.
    switch (kind) {
    case 1:
        return " AND message_type IN (1, 14, 17, 66, 72)";
    case 2:
        return " AND message_type = 0 AND extension1 != ''";
    default:
        return {};
    }
}

QString startOfPeriod(int period)
{
    static const int kTimeLength = QStringLiteral("yyyy-MM-dd hh:mm:ss").size();
    // Times compare as text, where "2024-05-01 00:00:00" sorts before "2024-05-01 00:00:00.000":
    // with the milliseconds left on, a message of that second would fall outside.
    return DBMessage::getStartTimeBySelection(period).left(kTimeLength);
}

QString endOfPeriods()
{
    return QLocale::c().toString(QDateTime::currentDateTime().addDays(1), "yyyy-MM-dd hh:mm:ss");
}
