#include "context/Log.h"
#include "db/message/ChatTables.h"

#include <QSet>

namespace {

/// The messages next to a point, gathered from one table after another.
class Window
{
public:
    Window(qint64 sequence, const QString& ztime, bool older, int kind, int count)
        : m_clauses(QString(kNotDeleted) + kindFilter(kind) + " AND " + beside(ztime, older) +
                    (older ? " ORDER BY ztime DESC, sequenceId DESC" : " ORDER BY ztime") + " LIMIT ?"),
          m_point(ztime.isEmpty() ? sql::bound(sequence) : sql::bound(ztime)), m_count(count)
    {
    }

    /// Asks the table for as many rows as messages are missing.
    sql::Result fillFrom(const MessageTable& table)
    {
        const auto takeRow = [this](const sql::Row& row) { take(readMessage(row)); };
        return sql::forEach(table.db(), takeRow, table.selectRows(m_clauses), m_point, m_count - m_messages.size());
    }

    /// Rows that were dropped count as read.
    bool hasReadEnough() const { return m_rowsRead >= m_count; }
    const QMultiMap<QString, DBMessageSave>& messages() const { return m_messages; }

private:
    static const char* beside(const QString& ztime, bool older)
    {
        if (!ztime.isEmpty())
            return older ? "ztime < ?" : "ztime > ?";
        // SQLite sorts '' above every number. The "+" keeps it on the index of ztime; on that of sequenceId it would
        // sort the whole chat.
        return older ? "(+sequenceId IS NULL OR +sequenceId = '' OR +sequenceId <= ?)"
                     : "(sequenceId IS NULL OR sequenceId > ?)";
    }

    void take(const DBMessageSave& message)
    {
        ++m_rowsRead;
        if ((message.message_type == 0 && message.content.isEmpty()) || m_messageIds.contains(message.messageid))
            return;
        if (!message.messageid.isEmpty())
            m_messageIds.insert(message.messageid);
        m_messages.insert(message.ztime, message);
    }

    const QString m_clauses;
    const QVariant m_point;
    const int m_count;

    int m_rowsRead = 0;
    QSet<QString> m_messageIds;
    QMultiMap<QString, DBMessageSave> m_messages;
};

constexpr char kDated[] = " AND ztime != ''";
constexpr char kNewestFirst[] = " ORDER BY ztime DESC";

/// A caller's table name must not be able to change the statement.
QString requoted(const QString& tableName)
{
    return sql::identifier(sql::unquoted(tableName));
}

DBMessageBrief briefOf(const std::optional<DBMessageSave>& message)
{
    return message ? DBMsgRecord::readMessageBrief(*message) : DBMessageBrief();
}

DBMessageBrief newestBrief(const QString& ownId, const QString& chatId, const QString& filter, const QString& point)
{
    const MessageTables tables = chatThenLegacy(DBMsgRecord::getDatabase(), ownId, chatId);
    return briefOf(findMessage(tables, kNotDeleted + filter + kNewestFirst, sql::nullable(point)));
}

} // namespace

QMultiMap<QString, DBMessageSave> DBMessage::getEarliestMessageByJid(const QString& tableName, const QString& ownId,
                                                                     const QString& friendJid, qint64 sequenceId,
                                                                     int count, const QString& ztime, int kind)
{
    const QString failure = "DBMessage::getEarliestMessageByJid-失败.strFriendJid=" + friendJid;
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const QString table = requoted(tableName);

    Window window(sequenceId, ztime, /*older*/ false, kind, count);
    window.fillFrom(legacyRows(db, ownId, friendJid)).orLog(failure);
    if (window.hasReadEnough())
        return window.messages();

    if (DBMsgRecord::isTableExistCached(table)) {
        VELMORA_LOG(Info) << "DBMessage::getEarliestMessageByJid3: " << tableName;
        window.fillFrom(MessageTable::chat(db, table)).orLog(failure);
    } else {
        VELMORA_LOG(Error) << "DBMessage::getEarliestMessageByJid strTableName not exist or number not equle ncount"
                           << tableName;
    }
    return window.messages();
}

QMultiMap<QString, DBMessageSave> DBMessage::getLastMessageByJid(const QString& tableName, const QString& ownId,
                                                                 const QString& friendJid, qint64 sequenceId, int count,
                                                                 const QString& ztime, int kind, bool older)
{
    const QString failure = "DBMessage::getLastMessageByJid-失败.strFriendJid=" + friendJid;
    const QSqlDatabase db = DBMsgRecord::getDatabase();
    const QString table = requoted(tableName);

    Window window(sequenceId, ztime, older, kind, count);
    if (isKnownOrPresent(db, table))
        window.fillFrom(MessageTable::chat(db, table)).orLog(failure);
    if (window.hasReadEnough())
        return window.messages();

    VELMORA_LOG(Info) << "DBMessage::getLastMessageByJid strTableName not exist or number not equle ncount"
                      << tableName;
    window.fillFrom(legacyRows(db, ownId, friendJid)).orLog(failure);
    return window.messages();
}

DBMessageBrief DBMessage::getLastMessageBrief(const QString& ownId, const QString& chatId)
{
    const MessageTable table = chatOrLegacy(DBMsgRecord::getDatabase(), ownId, chatId);
    return briefOf(table.firstMessage(QString(kNotDeleted) + kDated + kNewestFirst + " LIMIT 1"));
}

DBMessageBrief DBMessage::getPreviousMessageBySequence(const QString& ownId, const QString& chatId,
                                                       const QString& sequenceId)
{
    return newestBrief(ownId, chatId, QString(kDated) + " AND sequenceId < ?", sequenceId);
}

DBMessageBrief DBMessage::getPreviousMessageByZtime(const QString& ownId, const QString& chatId, const QString& ztime)
{
    return newestBrief(ownId, chatId, " AND ztime < ?", ztime);
}
