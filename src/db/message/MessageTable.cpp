#include "db/message/MessageTable.h"

#include "common/Stamps.h"
#include "context/CommonFun.h"
#include "db/message/MessageColumns.h"

using sql::nullable;

MessageTable::MessageTable(const QSqlDatabase& db, const QString& table, bool isLegacy, const QString& scope)
    : m_db(db), m_table(table), m_isLegacy(isLegacy), m_scope(scope)
{
}

MessageTable MessageTable::chat(const QSqlDatabase& db, const QString& table)
{
    return {db, table, false};
}

MessageTable MessageTable::legacy(const QSqlDatabase& db, const QString& table)
{
    return {db, table, true};
}

MessageTable MessageTable::legacy(const QSqlDatabase& db, const QString& table, const QString& ownId,
                                  const QString& chatId)
{
    const QString chatKey = CommonFun::toFullJid(ownId) + CommonFun::toFullJid(chatId);
    return {db, table, true, "unique_jid IN " + sql::list({chatKey}) + " AND "};
}

QString MessageTable::rowsKey() const
{
    QString folded = m_table;
    for (QChar& letter : folded) {
        if (letter >= 'A' && letter <= 'Z')
            letter = letter.toLower();
    }
    return folded + ' ' + m_scope;
}

QString MessageTable::select(const QString& columns, const QString& clauses) const
{
    return "SELECT " + columns + " FROM " + m_table + where(clauses);
}

QString MessageTable::selectRows(const QString& clauses) const
{
    return (m_isLegacy ? MSG_SELECT_COLUMNS_BARE_JID : MSG_SELECT_COLUMNS) + m_table + where(clauses);
}

QString MessageTable::where(const QString& clauses) const
{
    return " WHERE " + m_scope + clauses;
}

MessageTable::ReadState MessageTable::readState(const QString& sequence) const
{
    if (sequence.isEmpty())
        return NotStored;

    const std::optional<QString> readed = firstText("readed", "sequenceId = ?", sequence);
    if (!readed)
        return NotStored;
    if (readed->toInt() == kReadedDeleted)
        return Deleted;
    return readed->toInt() == kReadedRead ? Read : Unread;
}

QStringList MessageTable::sender(const QString& sequence) const
{
    const auto read = [](const sql::Row& row) { return QStringList{row.text(0), row.text(1)}; };
    const char* const columns = m_isLegacy ? "sender, replace(senderJid,'@im','')" : "sender, senderJid";
    return sql::first(m_db, read, select(columns, "sequenceId = ?"), sequence).value_or(QStringList());
}

sql::Result MessageTable::markRead(const QString& sequence) const
{
    return update("readed = ?", QString("sequenceId = ? AND ") + kNotDeleted, kReadedRead, nullable(sequence));
}

sql::Result MessageTable::markRead(qint64 first, qint64 last) const
{
    return update("readed = ?", QString(kInSequenceRange) + " AND " + kNotDeleted, kReadedRead, first, last);
}

sql::Result MessageTable::setStatus(const QString& sequence, const QString& status) const
{
    return update("msgStatus = ?", "sequenceId = ?", nullable(status), nullable(sequence));
}

sql::Result MessageTable::setStatus(qint64 first, qint64 last, const QString& status) const
{
    return update("msgStatus = ?", kInSequenceRange, nullable(status), first, last);
}

sql::Result MessageTable::setContent(const QString& messageId, const QString& content) const
{
    return updateByKey("messageid", messageId, "content = ?", nullable(content));
}

sql::Result MessageTable::setCloudFileNotice(qint64 sequence, const QString& notice) const
{
    return update("atlist = ?", "sequenceId = ?", nullable(notice), sequence);
}

sql::Result MessageTable::confirmSent(const QString& messageId, const QString& sequence, const QString& stamp) const
{
    return updateByKey("messageid", messageId, "msgStatus = ?, sequenceId = ?, time = coalesce(?, time), ztime = ?",
                       kStatusReceived, nullable(sequence), nullable(stampWithoutMsecs(stamp)), nullable(stamp));
}

sql::Result MessageTable::setVideoDetails(const DBMessageSave& message) const
{
    if (message.message_type != 3 && message.message_type != 4)
        return sql::Result::failure("not a video message");

    const ExtensionFields fields = TypeMapping::chatWriter().extensions[message.message_type];
    return updateByKey("messageid", message.messageid, "extension1 = ?, extension2 = ?, extension3 = ?",
                       nullable(fields.extension1.get(message)), nullable(fields.extension2.get(message)),
                       nullable(fields.extension3.get(message)));
}

sql::Result MessageTable::setFileState(const QString& messageId, FileState state, const QString& localPath) const
{
    if (localPath.isEmpty())
        return updateByKey("messageid", messageId, "extension3 = ?", state);
    return updateByKey("messageid", messageId, "extension3 = ?, extension1 = ?", state, localPath);
}

sql::Result MessageTable::setFilePath(const QString& messageId, const QString& localPath) const
{
    if (localPath.isEmpty())
        return sql::Result::failure("empty path");
    return updateByKey("messageid", messageId, "extension1 = ?", localPath);
}
