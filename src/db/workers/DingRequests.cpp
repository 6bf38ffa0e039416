/*
 * Carries out the writes for ding messages, their file info and their last time, as slots of
 * BasicInfoDBOperateThread. Each slot hands one store operation and its arguments to locked(),
 * which runs it under the worker's mutex, bound to the account that the request was made for. What
 * an operation returns is discarded, so no slot here emits a result.
 */
#include "db/sessions/DBDingLastTime.h"
#include "db/sessions/DBDingMsg.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_saveDingMsg(const DingMsgData& data)
{
    locked(&DBDingMsg::saveDingMsg, data);
}

void BasicInfoDBOperateThread::slot_updateDingMsg(const DingMsgData& data)
{
    locked(&DBDingMsg::updateDingMsg, data);
}

void BasicInfoDBOperateThread::slot_updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
{
    locked(&DBDingMsg::updateReplyCountSeq, nMaxSeq, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateReadSeq(qint64 nReadSeq, const QString& strSessionId)
{
    locked(&DBDingMsg::updateReadSeq, nReadSeq, strSessionId);
}

// unAckJidList goes first. Both lists have the same type, so swapped arguments would compile
// unnoticed.
void BasicInfoDBOperateThread::slot_updateConfirm(const QString& unAckJidList, const QString& ackJidList,
                                                  const QString& strSessionId)
{
    locked(&DBDingMsg::updateConfirm, unAckJidList, ackJidList, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateAtReply(bool bReaded, const QString& strSessionId)
{
    locked(&DBDingMsg::updateAtReply, bReaded, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateRplyed(bool bReplyed, const QString& strSessionId)
{
    locked(&DBDingMsg::updateRplyed, bReplyed, strSessionId);
}

void BasicInfoDBOperateThread::slot_updateCategory(bool bCategory, const QString& strSessionId)
{
    locked(&DBDingMsg::updateCategory, bCategory, strSessionId);
}

void BasicInfoDBOperateThread::slot_saveFileInfo(const QString& strFileId, const QString& strFilePath)
{
    locked(&DBDingMsg::saveFileInfo, strFileId, strFilePath);
}

void BasicInfoDBOperateThread::slot_deleteFileInfo(const QString& strFileId)
{
    locked(&DBDingMsg::deleteFileInfo, strFileId);
}

// Goes to another store class than the slots above, but under the same mutex, so this worker runs
// one write at a time across both.
void BasicInfoDBOperateThread::slot_updateDingMsgLastTime(const QString& strLastTime)
{
    locked(&DBDingLastTime::updateLastTime, strLastTime);
}
