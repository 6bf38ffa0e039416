#include "db/message/ChatTables.h"

#include <QSet>

namespace {

enum class Extension1 { Always, OnlyWithExtension2 };

class Search
{
public:
    Search(const QString& keyword, int period, Extension1 extension1)
    {
        const QString pattern = sql::containing(keyword, '!', /*wildcards*/ "%");
        const QString proviso = extension1 == Extension1::Always ? "" : " AND extension2 != ''";
        require("(sender = ? OR true_content LIKE ? ESCAPE '!' OR (extension1 LIKE ? ESCAPE '!'" + proviso + "))",
                sql::arguments(keyword, pattern, pattern));

        const QString start = DBMessage::getStartTimeBySelection(period);
        if (!start.isEmpty())
            require(kInTimeRange, sql::arguments(start, endOfPeriods()));
    }

    void require(const QString& condition, const QVariantList& arguments)
    {
        m_condition += " AND " + condition;
        m_arguments += arguments;
    }

    /// A table that is named twice is searched once.
    QList<DBMessageSave> in(const MessageTables& tables) const
    {
        QMultiMap<QString, DBMessageSave> byTime;
        const auto keep = [&](const sql::Row& row) {
            const DBMessageSave message = readMessage(row);
            byTime.insert(message.time, message);
        };

        QSet<QString> searched;
        for (const MessageTable& table : tables) {
            const QString statement = table.selectRows(m_condition);
            if (!searched.contains(statement))
                sql::forEach(table.db(), keep, statement, m_arguments);
            searched.insert(statement);
        }
        return byTime.values();
    }

private:
    QString m_condition = kNotDeleted;
    QVariantList m_arguments;
};

} // namespace

QList<DBMessageSave> DBMessage::searchAllMessages(const QString& keyword, const int& period)
{
    return Search(keyword, period, Extension1::Always).in(allTables(DBMsgRecord::getThreadDatabase()));
}

QList<DBMessageSave> DBMessage::searchAllMessagesByFlag(const QString& range, const QString& keyword, const int& period)
{
    Search search(keyword, period, Extension1::OnlyWithExtension2);
    search.require("message_flag = ?", sql::arguments(range));
    return search.in(allTables(DBMsgRecord::getThreadDatabase()));
}

QList<DBMessageSave> DBMessage::searchMessagesByJid(const QString& ownId, const QString& chatId, const QString& keyword,
                                                    const int& period)
{
    return searchMessagesByJids(ownId, {chatId}, keyword, period);
}

QList<DBMessageSave> DBMessage::searchMessagesByJids(const QString& ownId, const QStringList& chatIds,
                                                     const QString& keyword, const int& period)
{
    MessageTables tables;
    for (const QString& chatId : chatIds) {
        for (const MessageTable& table : legacyThenChat(DBMsgRecord::getThreadDatabase(), ownId, chatId))
            tables.push_back(table);
    }
    return Search(keyword, period, Extension1::OnlyWithExtension2).in(tables);
}
