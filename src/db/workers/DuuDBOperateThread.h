/*
 * Gives every duu write three parts that share a name: a request method, the signal that it emits,
 * and the slot that carries the write out. connectLikeNamed() pairs signal and slot by name and
 * parameters, so the three declarations have to change together. The signal is what takes a
 * request to the worker's thread; Qt copies the arguments of a queued one, so the caller need not
 * keep them alive. None of these requests has a result signal.
 */
#pragma once

#include "db/workers/DBWorker.h"
#include "records/DuuMsgData.h"

/// The worker of duuInfo.db. It has no thread of its own: it lives on the application's thread, and requests from
/// other threads wait for that thread's event loop. Without an application object a request runs on its caller's.
class DuuDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    explicit DuuDBOperateThread(QObject* parent = nullptr);

    /// The first worker that the context had; null while there is no context.
    static DuuDBOperateThread* instance();

    // The constructor calls this, so a new worker is already connected.
    void initConnect() { connectLikeNamed(); }

    // Each request runs the matching operation of DBDuuMsg.

    void saveDuuMsg(const DuuMsgData& data) { emit signal_saveDuuMsg(data); }
    void updateDuuMsg(const DuuMsgData& data) { emit signal_updateDuuMsg(data); }
    void updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
    {
        emit signal_updateDuuMsgReplyCountSeq(nMaxSeq, strSessionId);
    }
    // Requests from different threads may be carried out in another order than they were made. If
    // another thread queues 5 and the application's thread then asks for 7 before its event loop
    // has delivered the 5, the 7 is carried out at once and the 5 after it.
    void updateDuuMsgReadSeq(qint64 nReadSeq, const QString& strSessionId)
    {
        emit signal_updateDuuMsgReadSeq(nReadSeq, strSessionId);
    }
    // Both lists are plain strings, unAckJidList first; the compiler does not notice a swap.
    void updateDuuMsgConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId)
    {
        emit signal_updateDuuMsgConfirm(unAckJidList, ackJidList, strSessionId);
    }
    void updateDuuMsgAtReply(bool bReaded, const QString& strSessionId)
    {
        emit signal_updateDuuMsgAtReply(bReaded, strSessionId);
    }
    void updateDuuMsgRplyed(bool bReplyed, const QString& strSessionId)
    {
        emit signal_updateDuuMsgRplyed(bReplyed, strSessionId);
    }
    void updateDuuMsgCategory(bool bCategory, const QString& strSessionId)
    {
        emit signal_updateDuuMsgCategory(bCategory, strSessionId);
    }
    // The session id comes first here, unlike in the updates above, where it is last. Both
    // parameters are strings, so the wrong order compiles.
    void updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist)
    {
        emit signal_updateDuuMsgMethod(strSessionId, methodlist);
    }
    void saveDuuMsgFileInfo(const QString& strFileId, const QString& strFilePath)
    {
        emit signal_saveDuuMsgFileInfo(strFileId, strFilePath);
    }
    void deleteDuuMsgFileInfo(const QString& strFileId) { emit signal_deleteDuuMsgFileInfo(strFileId); }
    // The sequences travel as one string, which the worker passes on without splitting or checking
    // it.
    void updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs)
    {
        emit signal_updateDuuRplyDeleteSeqs(strSessionId, strDeleteSeqs);
    }

signals:
    // A queued delivery copies the data through Qt's meta-object system, so DuuMsgData has to stay
    // a copyable type that Qt knows.
    void signal_saveDuuMsg(const DuuMsgData& data);
    void signal_updateDuuMsg(const DuuMsgData& data);
    void signal_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId);
    void signal_updateDuuMsgReadSeq(qint64 nReadSeq, const QString& strSessionId);
    void signal_updateDuuMsgConfirm(const QString& unAckJidList, const QString& ackJidList,
                                    const QString& strSessionId);
    void signal_updateDuuMsgAtReply(bool bReaded, const QString& strSessionId);
    void signal_updateDuuMsgRplyed(bool bReplyed, const QString& strSessionId);
    void signal_updateDuuMsgCategory(bool bCategory, const QString& strSessionId);
    void signal_updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist);
    void signal_saveDuuMsgFileInfo(const QString& strFileId, const QString& strFilePath);
    void signal_deleteDuuMsgFileInfo(const QString& strFileId);
    void signal_updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs);

public slots:
    // Meant to be reached through the signals. A slot called directly does its write on the
    // caller's own thread, ahead of whatever still waits in the queue.
    void slot_saveDuuMsg(const DuuMsgData& data);
    void slot_updateDuuMsg(const DuuMsgData& data);
    void slot_updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId);
    void slot_updateDuuMsgReadSeq(qint64 nReadSeq, const QString& strSessionId);
    void slot_updateDuuMsgConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId);
    void slot_updateDuuMsgAtReply(bool bReaded, const QString& strSessionId);
    void slot_updateDuuMsgRplyed(bool bReplyed, const QString& strSessionId);
    void slot_updateDuuMsgCategory(bool bCategory, const QString& strSessionId);
    void slot_updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist);
    void slot_saveDuuMsgFileInfo(const QString& strFileId, const QString& strFilePath);
    void slot_deleteDuuMsgFileInfo(const QString& strFileId);
    void slot_updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs);
};
