#include "db/customer_service/DBAgentMessage.h"

#include "context/Log.h"
#include "db/AgentDBManager.h"
#include "db/contacts/MessageFileTables.h"
#include "db/message/MessageColumns.h"
#include "db/message/MessageTable.h"

#include <map>
#include <optional>

namespace {

MessageTable chatTable(const QString& chatId)
{
    return MessageTable::chat(AgentDBManager::getThreadDatabase(), DBAgentMessage::tableNameForChat(chatId));
}

MessageFileTables filesForWriting()
{
    return MessageFileTables(AgentDBManager::getThreadDatabase());
}

MessageFileTables filesForReading()
{
    return MessageFileTables(AgentDBManager::getDatabase());
}

bool logFailure(const char* operation, const sql::Result& result)
{
    return result.orLogLine(QString("DBAgentMessage::") + operation + "-LOG_ERROR，数据库错误 : " + result.error());
}

sql::Fields agentFields(DBMessageSave message)
{
    message.bIsSecurity = false;
    sql::Fields fields = messageFields(message, TypeMapping::agentWriter());
    for (sql::Field& field : fields) {
        if (field.value.isNull())
            field.value = emptyText();
    }
    return fields;
}

/// How a batch found a chat's table.
enum class ChatTable { Made, Present, Missing };

/// Makes a chat's table, or adds the columns that an older one lacks, and leaves the known tables as they are. Every
/// check runs on the batch's connection, so that one that cannot answer fails the batch. A table that cannot be made
/// is told once, unless the batch tells why.
ChatTable makeOrUpgradeTable(const QString& table, const QSqlDatabase& db)
{
    if (!AgentDBManager::isTableKnownOrPresent(db, table)) {
        const sql::Result created = createTable(db, chatTableDefinition(table));
        created.orLog("DBAgentMessage::createMessageTableByChatUid(),ERROR:建表失败.table=" + table);
        return created ? ChatTable::Made : ChatTable::Missing;
    }
    for (const char* column : kAgentMessageUpgrades) {
        if (!tableHasColumn(db, sql::unquoted(table), columnName(column)))
            addColumn(db, sql::unquoted(table), column);
    }
    return ChatTable::Present;
}

} // namespace

QString DBAgentMessage::tableNameForChat(const QString& strChatId)
{
    return sql::identifier("agentMessage_" + strChatId);
}

void DBAgentMessage::createMessageTableByChatUid(const QString& strTableName, const QSqlDatabase& db)
{
    // A table with its indexes, or all the columns that it lacks, or nothing.
    sql::Transaction batch(db);
    const bool made = makeOrUpgradeTable(strTableName, batch) == ChatTable::Made;
    if (batch.commit() && made)
        AgentDBManager::cacheExistingTable(strTableName);
}

bool DBAgentMessage::isColumnExist(const QString& strTableName, const QString& strColumn)
{
    return tableHasColumn(AgentDBManager::getDatabase(), sql::unquoted(strTableName), strColumn);
}

void DBAgentMessage::saveMessage(const QString&, const QList<DBMessageSave>& saveList)
{
    if (saveList.isEmpty())
        return;

    sql::Transaction batch(AgentDBManager::getThreadDatabase());
    // None for a chat whose table could not be made: its messages are not tried, as its line tells.
    std::map<QString, std::optional<sql::Insert>> inserts;
    QStringList madeTables;
    for (const DBMessageSave& message : saveList) {
        if (inserts.count(message.unique_jid) != 0)
            continue;
        const QString table = tableNameForChat(message.unique_jid);
        const ChatTable found = makeOrUpgradeTable(table, batch);
        if (found == ChatTable::Made)
            madeTables.append(table);
        if (found == ChatTable::Missing)
            inserts[message.unique_jid];
        else
            inserts[message.unique_jid].emplace(batch, table);
    }
    for (const DBMessageSave& message : saveList) {
        if (batch.hasFailed())
            break; // The file failed: the commit tells it once.
        if (std::optional<sql::Insert>& insert = inserts.at(message.unique_jid))
            (*insert)(agentFields(message))
                .orLog("DBAgentMessage::saveMessage(myjid, saveList,dataBase),ERROR:保存消息失败.msgid=" +
                       message.messageid);
    }

    // A new table becomes known only now, since a roll-back takes it away again.
    if (batch.commit()) {
        for (const QString& table : madeTables)
            AgentDBManager::cacheExistingTable(table);
    }
}

void DBAgentMessage::updateMessageContent(const QString& strChatid, const QString& strMessageId,
                                          const QString& strMsgContent)
{
    chatTable(strChatid).setContent(strMessageId, orEmpty(strMsgContent));
}

bool DBAgentMessage::updataVideoMessage(const DBMessageSave& messgedata)
{
    DBMessageSave video = messgedata;
    for (QString* text :
         {&video.type3Extension1, &video.type3Extension2, &video.type4Extension2, &video.type1Extension3})
        *text = orEmpty(*text);
    return chatTable(video.unique_jid).setVideoDetails(video);
}

void DBAgentMessage::updateMessageReadedBySequence(const QString&, const QString& strChatId, const QString& strSequence)
{
    if (!chatTable(strChatId).markRead(strSequence))
        VELMORA_LOG(Error) << "DBAgentMessage::updateMessageReadedBySequence(),ERROR:更新消息为已读失败2.strSequence="
                           << strSequence;
}

void DBAgentMessage::updateMessagesReaded(const QString&, const QString& strChatId, qint64 nStartSequence,
                                          qint64 nEndSequence)
{
    if (!chatTable(strChatId).markRead(nStartSequence, nEndSequence))
        VELMORA_LOG(Error) << "DBAgentMessage::updateMessagesReaded(),ERROR:更新消息为已读失败22.nEndSequence="
                           << nEndSequence;
}

bool DBAgentMessage::updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                                const QString& strLocalFilePath, bool bIsTransmit)
{
    using State = MessageTable::FileState;
    if (bIsTransmit)
        return chatTable(strChatId).setFilePath(strMsgID, strLocalFilePath);
    return chatTable(strChatId).setFileState(strMsgID, bIsRecevie ? State::Received : State::NotReceived,
                                             strLocalFilePath);
}

void DBAgentMessage::updateMessageStatus(const QString&, const QString& friendjid, const QString& strMessageSequence,
                                         const QString& strMessageStatus)
{
    chatTable(friendjid).setStatus(strMessageSequence, orEmpty(strMessageStatus));
}

void DBAgentMessage::updateMessagesStatus(const QString&, const QString& friendjid, qint64 nStartSequence,
                                          qint64 nEndSequence, const QString& strMessageStatus)
{
    chatTable(friendjid).setStatus(nStartSequence, nEndSequence, orEmpty(strMessageStatus));
}

void DBAgentMessage::updateMessageSendSuccess(const QString&, const QString& friendjid, const QString& strMesageId,
                                              const QString& strSequence, const QString& strTimeStamp)
{
    chatTable(friendjid).confirmSent(strMesageId, orEmpty(strSequence), orEmpty(strTimeStamp));
}

bool DBAgentMessage::updateCloudFileMessageStatus(const QString& notice, const QString&, const QString& strUniqueJid,
                                                  qint64 nMessageSequence)
{
    return chatTable(strUniqueJid).setCloudFileNotice(nMessageSequence, orEmpty(notice));
}

void DBAgentMessage::recallMessageBySequence(const QString&, const QString& friendjid, qint64 nMessageSequence,
                                             const QString&, const QString&)
{
    chatTable(friendjid).update("message_type = ?, msgStatus = ?", "sequenceId = ?", kMessageTypeRecalled,
                                kStatusRecalled, nMessageSequence);
}

bool DBAgentMessage::SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    if (filesForWriting().hasDisplayStatus(strMsgID))
        return UpdateFileDisplayStatusInfo(strMsgID, strStatus);
    return logFailure("SaveFileDisplayStatusInfo", filesForWriting().saveDisplayStatus(strMsgID, orEmpty(strStatus)));
}

bool DBAgentMessage::UpdateFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    return logFailure("UpdateFileDisplayStatusInfo",
                      filesForWriting().updateDisplayStatus(strMsgID, orEmpty(strStatus)));
}

QString DBAgentMessage::GetFileDisplayStatusInfo(const QString& strMsgID)
{
    return filesForReading().displayStatus(strMsgID);
}

bool DBAgentMessage::IsFileDisplayStatusInfoExist(const QString& strMsgID)
{
    return filesForReading().hasDisplayStatus(strMsgID);
}

bool DBAgentMessage::SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    if (IsFileStatusExist(strFileID))
        return UpdateFileStatus(strFileID, iStatusIndex, iStatus);
    return logFailure("SaveFileStatus", filesForWriting().saveStatus(strFileID, iStatusIndex, iStatus));
}

bool DBAgentMessage::UpdateFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    return logFailure("UpdateFileStatus", filesForWriting().updateStatus(strFileID, iStatusIndex, iStatus));
}

int DBAgentMessage::GetFileStatus(const QString& strFileID, int iStatusIndex)
{
    return filesForReading().status(strFileID, iStatusIndex);
}

bool DBAgentMessage::IsFileStatusExist(const QString& strFileID)
{
    return filesForWriting().hasStatus(strFileID);
}

bool DBAgentMessage::SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                          const QString& strVideoName, const QString& strPicName)
{
    return filesForWriting()
        .insertVideo(strMsgID, orEmpty(strVideoUrl), orEmpty(strPicUrl), orEmpty(strVideoName), orEmpty(strPicName))
        .expecting(sql::Expected::DuplicateKey);
}

bool DBAgentMessage::GetVideoMessageUrl(const QString& strMsgID, QString& strVideoUrl, QString& strPicUrl)
{
    return filesForReading().readVideoUrls(strMsgID, strVideoUrl, strPicUrl);
}

bool DBAgentMessage::GetVideoMessageName(const QString& strMsgID, QString& strVideoName, QString& strPicName)
{
    return filesForReading().readVideoNames(strMsgID, strVideoName, strPicName);
}

bool DBAgentMessage::saveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
{
    return logFailure("saveFileRecevieStatus", filesForWriting().insertReceiveStatus(strFileID, orEmpty(strStatus)));
}

bool DBAgentMessage::IsFileRecevieStatusExist(const QString& strFileID, const QString& strStatus)
{
    return filesForReading().hasReceiveStatus(strFileID, strStatus);
}
