#include "db/message/ChatTables.h"

using sql::nullable;

namespace {

constexpr char kBurn[] = "readed = ?, msgStatus = ?";
constexpr char kHasSequence[] = "sequenceId = ?";

MessageTable tableOf(const QString& chatId)
{
    return chatTable(DBMsgRecord::getThreadDatabase(), chatId);
}

} // namespace

void DBMessage::burnMessage(const QString&, const QString& friendjid, const QString& strMessageId)
{
    tableOf(friendjid).updateByKey("messageid", strMessageId, kBurn, kReadedDeleted, kStatusBurnt);
}

void DBMessage::burnMessageBySequence(const QString&, const QString& friendjid, const QString& strMessageSequence)
{
    tableOf(friendjid).updateByKey("sequenceId", strMessageSequence, kBurn, kReadedDeleted, kStatusBurnt);
}

void DBMessage::burnMessagesBySequence(const QString&, const QString& friendjid, qint64 nStartSequence,
                                       qint64 nEndSequence)
{
    tableOf(friendjid).update(kBurn, kInSequenceRange, kReadedDeleted, kStatusBurnt, nStartSequence, nEndSequence);
}

void DBMessage::recallMessageBySequence(const QString&, const QString& friendjid, qint64 nMessageSequence,
                                        const QString& strRecallContent, const QString& strContent)
{
    tableOf(friendjid).update("content = ?, true_content = ?, message_type = ?, msgStatus = ?", kHasSequence,
                              nullable(strRecallContent), nullable(strContent), kMessageTypeRecalled, kStatusRecalled,
                              nMessageSequence);
}

void DBMessage::recallMessageBySequenceTrue(const QString&, const QString& friendjid, qint64 nMessageSequence)
{
    tableOf(friendjid).update("true_content = '', extension1 = ''", kHasSequence, nMessageSequence);
}

void DBMessage::updateMessageReadedBySequence(const QString&, const QString& strChatId, const QString& strSequence)
{
    // A failure that is told already, as a moved file is, is not told again.
    tableOf(strChatId)
        .markRead(strSequence)
        .orLog("DBMessage::updateMessageReadedBySequence(),ERROR:更新消息为已读失败2.strSequence=" + strSequence);
}

void DBMessage::updateMessagesReaded(const QString&, const QString& strChatId, qint64 nStartSequence,
                                     qint64 nEndSequence)
{
    tableOf(strChatId)
        .markRead(nStartSequence, nEndSequence)
        .orLog("DBMessage::updateMessagesReaded(),ERROR:更新消息为已读失败22.nEndSequence=" +
               QString::number(nEndSequence));
}

void DBMessage::updateMessageStatus(const QString&, const QString& friendjid, const QString& strMessageSequence,
                                    const QString& strMessageStatus)
{
    tableOf(friendjid).setStatus(strMessageSequence, strMessageStatus);
}

void DBMessage::updateMessagesStatus(const QString&, const QString& friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence, const QString& strMessageStatus)
{
    tableOf(friendjid).setStatus(nStartSequence, nEndSequence, strMessageStatus);
}

void DBMessage::updateMessageSendSuccess(const QString&, const QString& friendjid, const QString& strMesageId,
                                         const QString& strSequence, const QString& strTimeStamp)
{
    tableOf(friendjid).confirmSent(strMesageId, strSequence, strTimeStamp);
}

void DBMessage::updateMessageSequenceByMessageId(const QString&, const QString& strChatId, const QString& strMessageId,
                                                 const QString& strSequence)
{
    tableOf(strChatId).updateByKey("messageid", strMessageId, "sequenceId = ?", nullable(strSequence));
}

void DBMessage::updateMessageContent(const QString&, const QString& friendjid, const QString& strMessageId,
                                     const QString& strMsgContent)
{
    tableOf(friendjid).setContent(strMessageId, strMsgContent);
}

void DBMessage::updataVideoMessage(const DBMessageSave& messgedata)
{
    tableOf(messgedata.unique_jid).setVideoDetails(messgedata);
}

bool DBMessage::updateFileMsgRecevieStatus(QString strChatId, QString strMsgID, bool bIsRecevie,
                                           QString strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled)
{
    if (bIsTransmit)
        return tableOf(strChatId).setFilePath(strMsgID, strLocalFilePath);

    using State = MessageTable::FileState;
    const State receipt = bIsRecevie ? State::Received : State::NotReceived;
    return tableOf(strChatId).setFileState(strMsgID, bIsSenderCaceled ? State::Cancelled : receipt, strLocalFilePath);
}

bool DBMessage::updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& friendjid,
                                             qint64 nMessageSequence)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    legacyRows(batch, myjid, friendjid)
        .setCloudFileNotice(nMessageSequence, notice)
        .expecting(sql::Expected::MissingTable);
    const bool noted =
        chatTable(batch, friendjid).setCloudFileNotice(nMessageSequence, notice).expecting(sql::Expected::MissingTable);
    return batch.commit() && noted;
}

void DBMessage::updateMucMessageAtReadCount(const QString&, const QString& friendjid, qint64 nMessageSequence,
                                            int nReadCount)
{
    tableOf(friendjid).update("extension2 = ?", kHasSequence, nReadCount, nMessageSequence);
}

void DBMessage::updateServiceDataJsonString(const QString&, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strJson)
{
    tableOf(friendjid).update("extension3 = ?", kHasSequence, nullable(strJson), nMessageSequence);
}

bool DBMessage::updateValidateMessageStatus(const QString&, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strStatus, const QString& strAuditName)
{
    return tableOf(friendjid).update("extension1 = ?, extension3 = ?", kHasSequence, nullable(strStatus),
                                     nullable(strAuditName), nMessageSequence);
}

bool DBMessage::updateAddFriendMessageStatus(const QString&, const QString& friendjid, const QString& strRequestId,
                                             const QString& strStatus)
{
    return updateAuthApplyMsgStatus(friendjid, strRequestId, strStatus);
}

bool DBMessage::updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId,
                                         const QString& strStatus)
{
    return tableOf(strChatId).updateByKey("extension2", strRequestId, "extension1 = ?", nullable(strStatus));
}

bool DBMessage::updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId, const QString& strStatus)
{
    return tableOf(friendjid).updateByKey("videoRotate", strRequestId, "msgStatus = ?", nullable(strStatus));
}
