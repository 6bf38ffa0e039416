/*
 * Carries out the writes of the duu worker. Construction settles where the worker lives and then
 * connects its signals; from then on each slot passes one DBDuuMsg operation to locked(), which
 * has finished with it when the slot returns. No slot reports a result, as locked() discards what
 * the operation returns.
 */
#include "db/workers/DuuDBOperateThread.h"

#include "context/CommonFun.h"
#include "db/sessions/DBDuuMsg.h"

DuuDBOperateThread::DuuDBOperateThread(QObject* parent) : DBWorker(parent)
{
    stayWithTheApplication();
    // Comes after stayWithTheApplication(), since how the signals are connected depends on whether
    // requests run on their caller's thread. It belongs in this constructor: inside DBWorker's,
    // the object does not have this class's signals yet.
    initConnect();
}

DuuDBOperateThread* DuuDBOperateThread::instance()
{
    // Keeps the first worker that is not null and returns it from then on, even if the context
    // later has another; after a null the next call asks the context again.
    return firstOf(CommonFun::getDuuDBOperateThread);
}

void DuuDBOperateThread::slot_saveDuuMsg(const DuuMsgData& data)
{
    locked(&DBDuuMsg::saveDuuMsg, data);
}

void DuuDBOperateThread::slot_updateDuuMsg(const DuuMsgData& data)
{
    locked(&DBDuuMsg::updateDuuMsg, data);
}

// The operation lacks the DuuMsg of the slot's name, as do several below, so the pairing with the
// store is written out by hand.
void DuuDBOperateThread::slot_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
{
    locked(&DBDuuMsg::updateReplyCountSeq, nMaxSeq, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgReadSeq(qint64 nReadSeq, const QString& strSessionId)
{
    locked(&DBDuuMsg::updateReadSeq, nReadSeq, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgConfirm(const QString& unAckJidList, const QString& ackJidList,
                                                  const QString& strSessionId)
{
    locked(&DBDuuMsg::updateConfirm, unAckJidList, ackJidList, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgAtReply(bool bReaded, const QString& strSessionId)
{
    locked(&DBDuuMsg::updateAtReply, bReaded, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgRplyed(bool bReplyed, const QString& strSessionId)
{
    locked(&DBDuuMsg::updateRplyed, bReplyed, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgCategory(bool bCategory, const QString& strSessionId)
{
    locked(&DBDuuMsg::updateCategory, bCategory, strSessionId);
}

void DuuDBOperateThread::slot_updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist)
{
    locked(&DBDuuMsg::updateDuuMsgMethod, strSessionId, methodlist);
}

void DuuDBOperateThread::slot_saveDuuMsgFileInfo(const QString& strFileId, const QString& strFilePath)
{
    locked(&DBDuuMsg::saveDuuMsgFileInfo, strFileId, strFilePath);
}

void DuuDBOperateThread::slot_deleteDuuMsgFileInfo(const QString& strFileId)
{
    locked(&DBDuuMsg::deleteDuuMsgFileInfo, strFileId);
}

void DuuDBOperateThread::slot_updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs)
{
    locked(&DBDuuMsg::updateDuuRplyDeleteSeqs, strSessionId, strDeleteSeqs);
}
