#include "db/AgentDBManager.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/message/MessageTable.h"

namespace {

constexpr char kLegacyTable[] = "agentMessage";

/// A chat that has no table yet reads as empty, since every statement on it fails.
MessageTable chatTable(const QString& chatId)
{
    return MessageTable::chat(AgentDBManager::getDatabase(), DBAgentMessage::tableNameForChat(chatId));
}

MessageTable legacyRows(const QString& ownId, const QString& chatId)
{
    return MessageTable::legacy(AgentDBManager::getDatabase(), kLegacyTable, ownId, chatId);
}

template <typename Key>
DBMessageSave firstInEither(const QString& chatId, const MessageTable& legacy, const char* condition, const Key& key)
{
    if (const std::optional<DBMessageSave> message = chatTable(chatId).firstMessage(condition, key))
        return *message;
    return legacy.firstMessage(condition, key).value_or(DBMessageSave());
}

/// Reads a range from both tables, ascending. Select makes a table's statement with kInSequenceRange.
template <typename Select, typename Read>
auto rangeOfBoth(const QString& ownId, const QString& chatId, qint64 first, qint64 last, Select select, Read read)
{
    QString statement = select(legacyRows(ownId, chatId));
    QVariantList ranges = sql::arguments(first, last);
    if (AgentDBManager::isTableExistCached(DBAgentMessage::tableNameForChat(chatId))) {
        statement += " UNION ALL " + select(chatTable(chatId));
        ranges += sql::arguments(first, last);
    }
    return sql::rows<QVector>(AgentDBManager::getDatabase(), read, statement + " ORDER BY sequenceId", ranges);
}

} // namespace

DBMessageSave DBAgentMessage::getMessageByMessageId(const QString& strChatId, const QString& strMessageId)
{
    const MessageTable everyChat = MessageTable::legacy(AgentDBManager::getDatabase(), kLegacyTable);
    return firstInEither(strChatId, everyChat, "messageid = ?", strMessageId);
}

DBMessageSave DBAgentMessage::getMessageBySequence(const QString& strMyId, const QString& strChatId, qint64 nSequence)
{
    return firstInEither(strChatId, legacyRows(strMyId, strChatId), "sequenceId = ?", nSequence);
}

QString DBAgentMessage::getLastMessageTime(const QString& strMyId, const QString& strChatId)
{
    const QString newest = QString(kNotDeleted) + " ORDER BY ztime DESC LIMIT 1";
    if (const std::optional<QString> time = chatTable(strChatId).firstText("ztime", newest))
        return *time;
    return legacyRows(strMyId, strChatId).firstText("ztime", newest).value_or(QString());
}

QVector<DBMessageSave> DBAgentMessage::getMessagesBySequenceRange(const QString& strMyId, const QString& strChatId,
                                                                  qint64 nStartSequence, qint64 nEndSequence)
{
    const auto select = [](const MessageTable& table) { return table.selectRows(kInSequenceRange); };
    return rangeOfBoth(strMyId, strChatId, nStartSequence, nEndSequence, select, readMessage);
}

QStringList DBAgentMessage::getSequenceIdsInRange(const QString& strMyId, const QString& strChatId,
                                                  qint64 nStartSequence, qint64 nEndSequence)
{
    const auto select = [](const MessageTable& table) { return table.select("sequenceId", kInSequenceRange); };
    const auto read = [](const sql::Row& row) { return row.text(0); };
    return rangeOfBoth(strMyId, strChatId, nStartSequence, nEndSequence, select, read).toList();
}

bool DBAgentMessage::isMessageExist(const QString& strChatId, const QString& strMessageId,
                                    const QString& strMessageFlag, bool bOnlyReadOrDeleted)
{
    const QString condition =
        QString("messageid = ? AND message_flag = ?") + (bOnlyReadOrDeleted ? " AND readed IN (1, 3)" : "");
    return !strMessageId.isEmpty() && chatTable(strChatId).contains(condition, strMessageId, strMessageFlag);
}

DBMessageSave DBAgentMessage::getMessageByVideoRotate(const QString& strChatId, const QString& strVideoRotate)
{
    return chatTable(strChatId).firstMessage("videoRotate = ?", strVideoRotate).value_or(DBMessageSave());
}

int DBAgentMessage::getMessageReadState(const QString&, const QString& strChatId, const QString& strSequence)
{
    return chatTable(strChatId).readState(strSequence);
}

QStringList DBAgentMessage::getMessageSender(const QString&, const QString& strChatId, qint64 nSequence)
{
    return chatTable(strChatId).sender(QString::number(nSequence));
}
