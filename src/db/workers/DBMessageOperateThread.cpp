#include "db/workers/DBMessageOperateThread.h"

#include "context/CommonFun.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"

DBMessageOperateThread::DBMessageOperateThread() : DBWorker(nullptr)
{
    initConnect();
    startThread();
}

DBMessageOperateThread* DBMessageOperateThread::instance()
{
    return firstOf(CommonFun::getDBMessageOperateThread);
}

void DBMessageOperateThread::slot_batchSaveMessage(const QList<DBMessageSave>& saveList)
{
    locked(&DBMessage::saveMessage, saveList);
}

void DBMessageOperateThread::slot_delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid,
                                                       const QStringList& listId)
{
    locked(&DBMessage::delMessageByFrdAndId, strMyJid, strFrdJid, listId);
}

void DBMessageOperateThread::slot_delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                                                     const QString& starttime, const QString& endtime)
{
    locked(&DBMessage::delMessageByFriend, myjid, friendjid, m_selection, starttime, endtime);
}

void DBMessageOperateThread::slot_delMessageByGroup(const QString& myjid, const QStringList& friendList)
{
    locked(&DBMessage::delMessageByGroup, myjid, friendList);
}

void DBMessageOperateThread::slot_deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid,
                                                            const QStringList& listDbId)
{
    locked(&DBMessage::deleteLocalMessageByDbIds, myjid, friendjid, listDbId);
}

void DBMessageOperateThread::slot_deleteLocalMessages(const QString& myjid, const QString& friendjid,
                                                      qint64 nStartSequence, qint64 nEndSequence)
{
    locked(&DBMessage::deleteLocalMessages, myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_burnMessage(const QString& myjid, const QString& friendjid,
                                              const QString& strMessageId)
{
    locked(&DBMessage::burnMessage, myjid, friendjid, strMessageId);
}

void DBMessageOperateThread::slot_burnMessageBySequence(const QString& myjid, const QString& friendjid,
                                                        const QString& strMessageSequence)
{
    locked(&DBMessage::burnMessageBySequence, myjid, friendjid, strMessageSequence);
}

void DBMessageOperateThread::slot_burnMessagesBySequence(const QString& myjid, const QString& friendjid,
                                                         qint64 nStartSequence, qint64 nEndSequence)
{
    locked(&DBMessage::burnMessagesBySequence, myjid, friendjid, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_recallMessageBySequence(const QString& myjid, const QString& friendjid,
                                                          qint64 nMessageSequence, const QString& strRecallContent,
                                                          const QString& strContent)
{
    locked(&DBMessage::recallMessageBySequence, myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

void DBMessageOperateThread::slot_recallMessageBySequenceTrue(const QString& myjid, const QString& friendjid,
                                                              qint64 nMessageSequence)
{
    locked(&DBMessage::recallMessageBySequenceTrue, myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::slot_updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                                                const QString& strSequence)
{
    locked(&DBMessage::updateMessageReadedBySequence, strMyId, strChatId, strSequence);
}

void DBMessageOperateThread::slot_updateMessagesReaded(const QString& strMyId, const QString& strChatId,
                                                       qint64 nStartSequence, qint64 nEndSequence)
{
    locked(&DBMessage::updateMessagesReaded, strMyId, strChatId, nStartSequence, nEndSequence);
}

void DBMessageOperateThread::slot_updateMessageStatus(const QString& myjid, const QString& friendjid,
                                                      const QString& strMessageSequence,
                                                      const QString& strMessageStatus)
{
    locked(&DBMessage::updateMessageStatus, myjid, friendjid, strMessageSequence, strMessageStatus);
}

void DBMessageOperateThread::slot_updateMessagesStatus(const QString& myjid, const QString& friendjid,
                                                       qint64 nStartSequence, qint64 nEndSequence,
                                                       const QString& strMessageStatus)
{
    locked(&DBMessage::updateMessagesStatus, myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void DBMessageOperateThread::slot_updateMessageSendSuccess(const QString& myjid, const QString& friendjid,
                                                           const QString& strMesageId, const QString& strSequence,
                                                           const QString& strTimeStamp)
{
    locked(&DBMessage::updateMessageSendSuccess, myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

void DBMessageOperateThread::slot_updateMessageSequenceByMessageId(const QString& strMyId, const QString& strChatId,
                                                                   const QString& strMessageId,
                                                                   const QString& strSequence)
{
    locked(&DBMessage::updateMessageSequenceByMessageId, strMyId, strChatId, strMessageId, strSequence);
}

void DBMessageOperateThread::slot_updateMessageContent(const QString& myjid, const QString& friendjid,
                                                       const QString& strMessageId, const QString& strMsgContent)
{
    locked(&DBMessage::updateMessageContent, myjid, friendjid, strMessageId, strMsgContent);
}

void DBMessageOperateThread::slot_updataVideoMessage(const DBMessageSave& messgedata)
{
    locked(&DBMessage::updataVideoMessage, messgedata);
}

void DBMessageOperateThread::slot_updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID,
                                                             bool bIsRecevie, const QString& strLocalFilePath,
                                                             bool bIsTransmit, bool bIsSenderCaceled)
{
    locked(&DBMessage::updateFileMsgRecevieStatus, strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
           bIsSenderCaceled);
}

void DBMessageOperateThread::slot_updateCloudFileMessageStatus(const QString& notice, const QString& myjid,
                                                               const QString& friendjid, qint64 nMessageSequence)
{
    locked(&DBMessage::updateCloudFileMessageStatus, notice, myjid, friendjid, nMessageSequence);
}

void DBMessageOperateThread::slot_updateMucMessageAtReadCount(const QString& myjid, const QString& friendjid,
                                                              qint64 nMessageSequence, int nReadCount)
{
    locked(&DBMessage::updateMucMessageAtReadCount, myjid, friendjid, nMessageSequence, nReadCount);
}

void DBMessageOperateThread::slot_updateServiceDataJsonString(const QString& myjid, const QString& friendjid,
                                                              qint64 nMessageSequence, const QString& strJson)
{
    locked(&DBMessage::updateServiceDataJsonString, myjid, friendjid, nMessageSequence, strJson);
}

void DBMessageOperateThread::slot_updateValidateMessageStatus(const QString& myjid, const QString& friendjid,
                                                              qint64 nMessageSequence, const QString& strStatus,
                                                              const QString& strAuditName)
{
    locked(&DBMessage::updateValidateMessageStatus, myjid, friendjid, nMessageSequence, strStatus, strAuditName);
}

void DBMessageOperateThread::slot_updateAddFriendMessageStatus(const QString& myjid, const QString& friendjid,
                                                               const QString& strRequestId, const QString& strStatus)
{
    locked(&DBMessage::updateAddFriendMessageStatus, myjid, friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId,
                                                           const QString& strStatus)
{
    locked(&DBMessage::updateAuthApplyMsgStatus, strChatId, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId,
                                                        const QString& strStatus)
{
    locked(&DBMessage::updateISrvApplyStatus, friendjid, strRequestId, strStatus);
}

void DBMessageOperateThread::slot_checkMessageDB()
{
    answered(
        [this] { return answer(&DBMessageOperateThread::signal_checkMessageDBResult, DBMsgRecord::checkMessageDB()); });
}
