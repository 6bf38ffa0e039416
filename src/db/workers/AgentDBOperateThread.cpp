/*
 * Carries out the requests that the worker's signals bring in. Each slot hands locked() one
 * operation of a database class together with the slot's own arguments, in the same order and
 * unchecked. The slots return nothing, so a requester does not learn from them whether a write
 * succeeded. The constructor settles the worker's thread first and connects the signals after
 * that; until then an emitted request reaches no slot.
 */
#include "db/workers/AgentDBOperateThread.h"

#include "context/CommonFun.h"
#include "db/customer_service/DBAgentLatestFriend.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/customer_service/DBAgentUncloseSession.h"

AgentDBOperateThread::AgentDBOperateThread(QObject* parent) : DBWorker(parent)
{
    stayWithTheApplication();
    initConnect();
}

// Hands over the getter itself rather than a worker, so the context is asked only when firstOf()
// calls it. The caller must expect null.
AgentDBOperateThread* AgentDBOperateThread::instance()
{
    return firstOf(CommonFun::getAgentDBOperateThread);
}

void AgentDBOperateThread::initConnect()
{
    // Apart from the two pairs connected below, each signal of this class has a slot with the same
    // name after the prefix. A slot or signal renamed alone loses its partner and needs a
    // connect() of its own here.
    connectLikeNamed();

    using Self = AgentDBOperateThread;
    // Joining the two flags gives an integer, hence the cast. UniqueConnection keeps a second call
    // of this public method from connecting these pairs again, which would run each save and each
    // content update twice.
    const auto type = Qt::ConnectionType(requestConnection() | Qt::UniqueConnection);
    connect(this, &Self::signal_batchSaveMessage, this, &Self::slot_agentBatchSaveMessage, type);
    connect(this, &Self::signal_updateMessageContent, this, &Self::slot_agentUpdateMessageContent, type);
}

// Serves signal_batchSaveMessage, whose name lacks "agent". The whole list goes to one call of
// saveMessage, under one use of locked().
void AgentDBOperateThread::slot_agentBatchSaveMessage(const QString& myjid, const QList<DBMessageSave>& saveList)
{
    locked(&DBAgentMessage::saveMessage, myjid, saveList);
}

void AgentDBOperateThread::slot_agentUpdateMessageContent(const QString& strChatid, const QString& strMessageId,
                                                          const QString& strMsgContent)
{
    locked(&DBAgentMessage::updateMessageContent, strChatid, strMessageId, strMsgContent);
}

// The record is passed whole, so a new member of DBMessageSave needs no change here.
void AgentDBOperateThread::slot_agentUpdataVideoMessage(const DBMessageSave& messgedata)
{
    locked(&DBAgentMessage::updataVideoMessage, messgedata);
}

void AgentDBOperateThread::slot_agentupdateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                                                   const QString& strSequence)
{
    locked(&DBAgentMessage::updateMessageReadedBySequence, strMyId, strChatId, strSequence);
}

// The counterpart of slot_agentupdateMessageReadedBySequence for a range: both ends are numbers,
// while that slot takes its single sequence as text.
void AgentDBOperateThread::slot_agentUpdateMessagesReaded(const QString& strMyId, const QString& strChatId,
                                                          qint64 nStartSequence, qint64 nEndSequence)
{
    locked(&DBAgentMessage::updateMessagesReaded, strMyId, strChatId, nStartSequence, nEndSequence);
}

void AgentDBOperateThread::slot_agentUpdateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID,
                                                                bool bIsRecevie, const QString& strLocalFilePath,
                                                                bool bIsTransmit)
{
    locked(&DBAgentMessage::updateFileMsgRecevieStatus, strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit);
}

// Keyed by the file's ID alone; no chat or message is named, unlike in
// slot_agentUpdateFileMsgRecevieStatus.
void AgentDBOperateThread::slot_agentSaveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
{
    locked(&DBAgentMessage::saveFileRecevieStatus, strFileID, strStatus);
}

void AgentDBOperateThread::slot_agentUpdateMessageStatus(const QString& myjid, const QString& friendjid,
                                                         const QString& strMessageSequence,
                                                         const QString& strMessageStatus)
{
    locked(&DBAgentMessage::updateMessageStatus, myjid, friendjid, strMessageSequence, strMessageStatus);
}

// Takes the range before the status, so the text status stands last, as it does in
// slot_agentUpdateMessageStatus.
void AgentDBOperateThread::slot_agentUpdateMessagesStatus(const QString& myjid, const QString& friendjid,
                                                          qint64 nStartSequence, qint64 nEndSequence,
                                                          const QString& strMessageStatus)
{
    locked(&DBAgentMessage::updateMessagesStatus, myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
}

void AgentDBOperateThread::slot_agentUpdateMessageSendSuccess(const QString& myjid, const QString& friendjid,
                                                              const QString& strMesageId, const QString& strSequence,
                                                              const QString& strTimeStamp)
{
    locked(&DBAgentMessage::updateMessageSendSuccess, myjid, friendjid, strMesageId, strSequence, strTimeStamp);
}

// The index and the status are both int, so exchanging them would compile and go unnoticed.
void AgentDBOperateThread::slot_agentSaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    locked(&DBAgentMessage::SaveFileStatus, strFileID, iStatusIndex, iStatus);
}

void AgentDBOperateThread::slot_agentSaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl,
                                                          const QString& strPicUrl, const QString& strVideoName,
                                                          const QString& strPicName)
{
    locked(&DBAgentMessage::SaveVideoMessageInfo, strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
}

void AgentDBOperateThread::slot_agentSaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    locked(&DBAgentMessage::SaveFileDisplayStatusInfo, strMsgID, strStatus);
}

// The sequence is a number here, whereas slot_agentUpdateMessageStatus and
// slot_agentUpdateMessageSendSuccess take theirs as text.
void AgentDBOperateThread::slot_agentUpdateCloudFileMessageStatus(const QString& notice, const QString& myjid,
                                                                  const QString& strUniqueJid, qint64 nMessageSequence)
{
    locked(&DBAgentMessage::updateCloudFileMessageStatus, notice, myjid, strUniqueJid, nMessageSequence);
}

void AgentDBOperateThread::slot_recallMessageBySequence(const QString& myjid, const QString& friendjid,
                                                        qint64 nMessageSequence, const QString& strRecallContent,
                                                        const QString& strContent)
{
    locked(&DBAgentMessage::recallMessageBySequence, myjid, friendjid, nMessageSequence, strRecallContent, strContent);
}

// From here on the operations belong to other classes than DBAgentMessage, but they pass through
// the same locked().
void AgentDBOperateThread::slot_agentSaveLatestFriend(const DBAgentLatestFriendData& friendData)
{
    locked(&DBAgentLatestFriend::saveLatestFriend, friendData);
}

// One use of locked() covers the whole list; sending the records through
// slot_agentSaveLatestFriend would take one for each.
void AgentDBOperateThread::slot_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData)
{
    locked(&DBAgentLatestFriend::batchSaveLatestFriendMessage, listFriendData);
}

void AgentDBOperateThread::slot_agentUpdateLatestFriendInfo(const QString& strUserId, const QString& strName,
                                                            const QString& strIconPath,
                                                            const QString& strEmployeeNumber)
{
    locked(&DBAgentLatestFriend::updateLatestFriendInfo, strUserId, strName, strIconPath, strEmployeeNumber);
}

// The argument is a session's record, although it is called friendData.
void AgentDBOperateThread::slot_agentSaveSession(const DBAgentUncloseSessionData& friendData)
{
    locked(&DBAgentUncloseSession::saveSession, friendData);
}

void AgentDBOperateThread::slot_agentDeleteSession(const QString& strSessionId)
{
    locked(&DBAgentUncloseSession::deleteSession, strSessionId);
}

// An empty list is not filtered out here, so the operation is called for it too.
void AgentDBOperateThread::slot_batchSaveSessionMessage(
    const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData)
{
    locked(&DBAgentUncloseSession::batchSaveSessionMessage, listAgentUncloseSessionData);
}
