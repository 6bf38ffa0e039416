/*
 * Turns method calls into requests that the worker takes from its event queue one after another. A
 * request method emits the signal_ of its name, and the slot_ with the same name and parameter
 * types receives it where the worker lives. initConnect() makes these pairs at run time, so it has
 * to run before the first request. A call from another thread comes back once the request is
 * queued, while one from the worker's own thread runs before the call returns. Request methods
 * return nothing; the write probe has a signal of its own for its answer.
 */
#pragma once

#include "db/workers/DBWorker.h"
#include "records/DBMessageSave.h"

#include <QMultiMap>
#include <QStringList>

/// The worker of localDataNew.db, on a thread of its own. Each request runs the operation of DBMessage that has its
/// name; batchSaveMessage runs saveMessage.
class DBMessageOperateThread : public DBWorker
{
    Q_OBJECT

public:
    // The base constructor enters the worker in the shared list that drains, pauses and the end of
    // the process go through, and keeps the record of the account open at that moment. It does not
    // start the thread, which waits for a first request.
    DBMessageOperateThread();

    /// The first worker that the context had; null while there is no context.
    static DBMessageOperateThread* instance();

    // Pairs by text: slot_burnMessage(QString,QString,QString) loses its first 5 characters, gets
    // signal_ in front and is looked up as signal_burnMessage(QString,QString,QString). A slot
    // whose signal is not found is passed over without a message, so a name or type changed on one
    // side only leaves the request without effect. A second call adds no second connection,
    // because the connections are unique. Only methods of the object's most derived class are
    // looked at: the pairs here would be left out for a subclass with its own Q_OBJECT.
    void initConnect() { connectLikeNamed(); }

    // ---- Saving, deleting and recalling

    void batchSaveMessage(const QList<DBMessageSave>& saveList) { emit signal_batchSaveMessage(saveList); }
    // From another thread this returns before anything is deleted, so a read made elsewhere right
    // after it may still find the messages.
    void delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid, const QStringList& listId)
    {
        emit signal_delMessageByFrdAndId(strMyJid, strFrdJid, listId);
    }
    // With three arguments, both times are null strings. m_selection is a plain parameter in spite
    // of its prefix and is passed on unchanged.
    void delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                            const QString& starttime = {}, const QString& endtime = {})
    {
        // Passes all five values even if the caller gave three, so the signal is emitted with its
        // full signature, the one that connectLikeNamed() connects.
        emit signal_delMessageByFriend(myjid, friendjid, m_selection, starttime, endtime);
    }
    void delMessageByGroup(const QString& myjid, const QStringList& friendList)
    {
        emit signal_delMessageByGroup(myjid, friendList);
    }
    void deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId)
    {
        emit signal_deleteLocalMessageByDbIds(myjid, friendjid, listDbId);
    }
    // The bounds are not compared or swapped here: a start above the end reaches the slot as
    // given.
    void deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence, qint64 nEndSequence)
    {
        emit signal_deleteLocalMessages(myjid, friendjid, nStartSequence, nEndSequence);
    }
    void burnMessage(const QString& myjid, const QString& friendjid, const QString& strMessageId)
    {
        emit signal_burnMessage(myjid, friendjid, strMessageId);
    }
    // Takes the sequence as text, while the range variant below takes qint64. The type is part of
    // the signature that pairs signal and slot, so changing it means changing the method, the
    // signal and the slot together.
    void burnMessageBySequence(const QString& myjid, const QString& friendjid, const QString& strMessageSequence)
    {
        emit signal_burnMessageBySequence(myjid, friendjid, strMessageSequence);
    }
    void burnMessagesBySequence(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                qint64 nEndSequence)
    {
        emit signal_burnMessagesBySequence(myjid, friendjid, nStartSequence, nEndSequence);
    }
    // The last two parameters are both QString, so neither the compiler nor the pairing notices
    // when they are swapped.
    void recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                 const QString& strRecallContent, const QString& strContent)
    {
        emit signal_recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
    }
    // A pair of its own, not an overload of the one above: the lookup compares the whole
    // signature, so the longer name never matches recallMessageBySequence.
    void recallMessageBySequenceTrue(const QString& myjid, const QString& friendjid, qint64 nMessageSequence)
    {
        emit signal_recallMessageBySequenceTrue(myjid, friendjid, nMessageSequence);
    }

signals:
    // A queued emission copies its arguments into the event, so the caller's list may change or go
    // away after the call. For this, each parameter type must be known to Qt's meta-type system,
    // DBMessageSave and lists of it included; a new parameter type has to meet the same condition.
    void signal_batchSaveMessage(const QList<DBMessageSave>& saveList);
    void signal_delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid, const QStringList& listId);
    // The two defaults give this signal two shorter clones in the meta-object. They are skipped
    // when takeRequest() is connected, so that one emission counts as one request.
    void signal_delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                                   const QString& starttime = {}, const QString& endtime = {});
    void signal_delMessageByGroup(const QString& myjid, const QStringList& friendList);
    void signal_deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId);
    void signal_deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                    qint64 nEndSequence);
    void signal_burnMessage(const QString& myjid, const QString& friendjid, const QString& strMessageId);
    void signal_burnMessageBySequence(const QString& myjid, const QString& friendjid,
                                      const QString& strMessageSequence);
    void signal_burnMessagesBySequence(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                       qint64 nEndSequence);
    void signal_recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                        const QString& strRecallContent, const QString& strContent);
    void signal_recallMessageBySequenceTrue(const QString& myjid, const QString& friendjid, qint64 nMessageSequence);

public slots:
    // For a queued request the slots run on the thread that the worker lives in; if requests are
    // connected directly, they run on the caller's. Being public, a slot can also be called like
    // any function: it then runs at once on the calling thread, ahead of what is queued, and
    // takeRequest() is not called.
    void slot_batchSaveMessage(const QList<DBMessageSave>& saveList);
    void slot_delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid, const QStringList& listId);
    // The meta-object lists this slot three times, with 5, 4 and 3 parameters. Only the entry with
    // 5 is connected; connecting the clones as well would run one deletion three times.
    void slot_delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                                 const QString& starttime = {}, const QString& endtime = {});
    void slot_delMessageByGroup(const QString& myjid, const QStringList& friendList);
    void slot_deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId);
    void slot_deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                  qint64 nEndSequence);
    void slot_burnMessage(const QString& myjid, const QString& friendjid, const QString& strMessageId);
    void slot_burnMessageBySequence(const QString& myjid, const QString& friendjid, const QString& strMessageSequence);
    void slot_burnMessagesBySequence(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence);
    void slot_recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                      const QString& strRecallContent, const QString& strContent);
    void slot_recallMessageBySequenceTrue(const QString& myjid, const QString& friendjid, qint64 nMessageSequence);

public:
    // ---- Updates

    void updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId, const QString& strSequence)
    {
        emit signal_updateMessageReadedBySequence(strMyId, strChatId, strSequence);
    }
    // The range form has its own name and numeric bounds, where the single form above takes its
    // sequence as text. The bounds are forwarded unchecked.
    void updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                              qint64 nEndSequence)
    {
        emit signal_updateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
    }
    void updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                             const QString& strMessageStatus)
    {
        emit signal_updateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
    }
    void updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                              qint64 nEndSequence, const QString& strMessageStatus)
    {
        emit signal_updateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
    }
    // All five arguments are QString, so a mix-up of id, sequence and time stamp compiles and
    // still pairs. Keep the same order in the method, the signal and the slot.
    void updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                  const QString& strSequence, const QString& strTimeStamp)
    {
        emit signal_updateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }
    void updateMessageSequenceByMessageId(const QString& strMyId, const QString& strChatId, const QString& strMessageId,
                                          const QString& strSequence)
    {
        emit signal_updateMessageSequenceByMessageId(strMyId, strChatId, strMessageId, strSequence);
    }
    void updateMessageContent(const QString& myjid, const QString& friendjid, const QString& strMessageId,
                              const QString& strMsgContent)
    {
        emit signal_updateMessageContent(myjid, friendjid, strMessageId, strMsgContent);
    }
    // The spelling "updata" is part of the pairing: rename the signal and the slot together or not
    // at all.
    void updataVideoMessage(const DBMessageSave& messgedata) { emit signal_updataVideoMessage(messgedata); }
    // Takes no id of the user's own, unlike most updates here. The path stands between the first
    // flag and the other two, and the last two flags can be swapped without a compiler error.
    void updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                    const QString& strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled)
    {
        emit signal_updateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit,
                                               bIsSenderCaceled);
    }
    // The notice comes first, ahead of the two ids. All three are QString, so a call written in
    // the order of the neighbouring methods would compile with its values shifted.
    void updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& friendjid,
                                      qint64 nMessageSequence)
    {
        emit signal_updateCloudFileMessageStatus(notice, myjid, friendjid, nMessageSequence);
    }
    void updateMucMessageAtReadCount(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                     int nReadCount)
    {
        emit signal_updateMucMessageAtReadCount(myjid, friendjid, nMessageSequence, nReadCount);
    }
    // The JSON travels as plain text: nothing here parses it or checks it.
    void updateServiceDataJsonString(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                     const QString& strJson)
    {
        emit signal_updateServiceDataJsonString(myjid, friendjid, nMessageSequence, strJson);
    }
    void updateValidateMessageStatus(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                     const QString& strStatus, const QString& strAuditName)
    {
        emit signal_updateValidateMessageStatus(myjid, friendjid, nMessageSequence, strStatus, strAuditName);
    }
    void updateAddFriendMessageStatus(const QString& myjid, const QString& friendjid, const QString& strRequestId,
                                      const QString& strStatus)
    {
        emit signal_updateAddFriendMessageStatus(myjid, friendjid, strRequestId, strStatus);
    }
    void updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId, const QString& strStatus)
    {
        emit signal_updateAuthApplyMsgStatus(strChatId, strRequestId, strStatus);
    }
    void updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId, const QString& strStatus)
    {
        emit signal_updateISrvApplyStatus(friendjid, strRequestId, strStatus);
    }

signals:
    // Each of these signals is also connected directly to takeRequest(), which runs on the
    // emitting thread. It counts the request if it will be queued and starts the worker's thread
    // on the first one, unless the threads are paused or the process is ending.
    void signal_updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                              const QString& strSequence);
    void signal_updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                     qint64 nEndSequence);
    void signal_updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                                    const QString& strMessageStatus);
    void signal_updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence, const QString& strMessageStatus);
    void signal_updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                         const QString& strSequence, const QString& strTimeStamp);
    void signal_updateMessageSequenceByMessageId(const QString& strMyId, const QString& strChatId,
                                                 const QString& strMessageId, const QString& strSequence);
    void signal_updateMessageContent(const QString& myjid, const QString& friendjid, const QString& strMessageId,
                                     const QString& strMsgContent);
    void signal_updataVideoMessage(const DBMessageSave& messgedata);
    void signal_updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                           const QString& strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    void signal_updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& friendjid,
                                             qint64 nMessageSequence);
    void signal_updateMucMessageAtReadCount(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            int nReadCount);
    void signal_updateServiceDataJsonString(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strJson);
    void signal_updateValidateMessageStatus(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strStatus, const QString& strAuditName);
    void signal_updateAddFriendMessageStatus(const QString& myjid, const QString& friendjid,
                                             const QString& strRequestId, const QString& strStatus);
    void signal_updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId,
                                         const QString& strStatus);
    void signal_updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId, const QString& strStatus);

public slots:
    void slot_updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                            const QString& strSequence);
    void slot_updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                   qint64 nEndSequence);
    void slot_updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                                  const QString& strMessageStatus);
    void slot_updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                   qint64 nEndSequence, const QString& strMessageStatus);
    // Requests queued from one thread are delivered in the order made, so a status update
    // requested after this one is delivered after it. Calling one of the slots directly would
    // break that order.
    void slot_updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                       const QString& strSequence, const QString& strTimeStamp);
    void slot_updateMessageSequenceByMessageId(const QString& strMyId, const QString& strChatId,
                                               const QString& strMessageId, const QString& strSequence);
    void slot_updateMessageContent(const QString& myjid, const QString& friendjid, const QString& strMessageId,
                                   const QString& strMsgContent);
    void slot_updataVideoMessage(const DBMessageSave& messgedata);
    void slot_updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                         const QString& strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    void slot_updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& friendjid,
                                           qint64 nMessageSequence);
    void slot_updateMucMessageAtReadCount(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                          int nReadCount);
    void slot_updateServiceDataJsonString(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                          const QString& strJson);
    void slot_updateValidateMessageStatus(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                          const QString& strStatus, const QString& strAuditName);
    void slot_updateAddFriendMessageStatus(const QString& myjid, const QString& friendjid, const QString& strRequestId,
                                           const QString& strStatus);
    // Has the same parameter types as the slot below, so the name alone decides which signal each
    // one receives.
    void slot_updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId, const QString& strStatus);
    void slot_updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId, const QString& strStatus);

public:
    // ---- Loading

    /// Has no effect and gives no answer: call DBMessage::getLastMessageByJid.
    void getLastMessageByJid(const QString& strTableName, const QString& strMyJid, const QString& strFriendJid,
                             qint64 nStartSequence, int nCount, const QString& strStartMessageTime, int nMsgType,
                             bool bSearchForward, bool bSearchEarliest)
    {
        emit signal_getLastMessageByJid(strTableName, strMyJid, strFriendJid, nStartSequence, nCount,
                                        strStartMessageTime, nMsgType, bSearchForward, bSearchEarliest);
    }

signals:
    void signal_getLastMessageByJid(const QString& strTableName, const QString& strMyJid, const QString& strFriendJid,
                                    qint64 nStartSequence, int nCount, const QString& strStartMessageTime, int nMsgType,
                                    bool bSearchForward, bool bSearchEarliest);
    /// Never emitted.
    void signal_localMessageLoadedResult(const QString& strJid,
                                         const QMultiMap<QString, DBMessageSave>& mulMapDBMessage);

public slots:
    void slot_getLastMessageByJid(const QString&, const QString&, const QString&, qint64, int, const QString&, int,
                                  bool, bool)
    {
    }

public:
    // ---- The write probe

    void checkMessageDB() { emit signal_checkMessageDB(); }

signals:
    void signal_checkMessageDB();
    // An answer, not a request: names that end in "Result" are not connected to takeRequest(), so
    // emitting it neither counts as a request nor starts the thread. A new request signal must
    // therefore not end that way.
    void signal_checkMessageDBResult(bool bResult);

public slots:
    // When asked for from another thread, the probe waits its turn behind the requests already
    // queued, so its answer can come long after the call.
    void slot_checkMessageDB();
};
