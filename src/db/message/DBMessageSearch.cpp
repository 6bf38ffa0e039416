#include "db/message/ChatTables.h"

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

        const QString start = startOfPeriod(period);
        if (!start.isEmpty())
            require(kInTimeRange, sql::arguments(start, endOfPeriods()));
    }

    void require(const QString& condition, const QVariantList& arguments)
    {
        m_condition += " AND " + condition;
        m_arguments += arguments;
    }

    QList<DBMessageSave> in(const MessageTables& tables) const
    {
        QMultiMap<QString, DBMessageSave> byTime;
        const auto keep = [&](const sql::Row& row) {
            const DBMessageSave message = readMessage(row);
            byTime.insert(message.time, message);
        };
        for (const MessageTable& table : tables)
            sql::DirectStatement(table.db(), table.selectRows(m_condition)).forEach(keep, m_arguments);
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
    return Search(keyword, period, Extension1::OnlyWithExtension2)
        .in(legacyThenChat(DBMsgRecord::getThreadDatabase(), ownId, chatIds));
}
