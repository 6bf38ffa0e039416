/*
 * Declares a worker whose every request passes through three steps: a public method emits a
 * signal, the signal reaches a slot, and the slot runs the database operation. The detour through
 * a signal lets Qt move the call to the worker's thread, which a plain call would not do. Callers
 * should therefore use the methods, and need to know neither signals nor slots. A new request
 * needs a method, a signal and a slot with matching arguments; if the names of signal and slot
 * differ after their prefixes, initConnect() must connect them as well.
 */
#pragma once

#include "db/workers/DBWorker.h"
#include "records/AgentData.h"
#include "records/DBMessageSave.h"

#include <QVector>

/// The worker of agentDataNew.db. It has no thread of its own: it lives on the application's thread, and requests from
/// other threads wait for that thread's event loop. Without an application object a request runs on its caller's.
class AgentDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    // Connects the signals itself, so the object takes requests as soon as it is constructed.
    explicit AgentDBOperateThread(QObject* parent = nullptr);

    /// The first worker that the context had; null while there is no context.
    static AgentDBOperateThread* instance();

    // The constructor has called this already; whoever makes a worker need not call it.
    void initConnect();

    // Each request runs the operation of its name in DBAgentMessage, DBAgentLatestFriend or DBAgentUncloseSession.

    void saveMessage(const QString& myjid, const QList<DBMessageSave>& saveList)
    {
        // The names change on the way: saveMessage emits signal_batchSaveMessage, which reaches
        // slot_agentBatchSaveMessage, which runs DBAgentMessage::saveMessage.
        emit signal_batchSaveMessage(myjid, saveList);
    }
    void updateMessageContent(const QString& strChatid, const QString& strMessageId, const QString& strMsgContent)
    {
        // Like the batch save, this signal lacks the "agent" of its slot, so its connection is
        // written out in initConnect().
        emit signal_updateMessageContent(strChatid, strMessageId, strMsgContent);
    }
    // The spelling "updata" is shared by the signal, the slot and the operation; correcting it in
    // the signal or the slot alone would part the pair.
    void updataVideoMessage(const DBMessageSave& messgedata) { emit signal_agentUpdataVideoMessage(messgedata); }
    // For a single sequence, given as text. A range goes through updateMessagesReaded.
    void updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId, const QString& strSequence)
    {
        emit signal_agentupdateMessageReadedBySequence(strMyId, strChatId, strSequence);
    }
    // The two ends are passed on as given; nothing on the way to the operation puts them in order.
    void updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                              qint64 nEndSequence)
    {
        emit signal_agentUpdateMessagesReaded(strMyId, strChatId, nStartSequence, nEndSequence);
    }
    // The two flags stand on either side of the path: (chat, message, true, path, false) sets
    // bIsRecevie and leaves bIsTransmit unset.
    void updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                    const QString& strLocalFilePath, bool bIsTransmit)
    {
        emit signal_agentUpdateFileMsgRecevieStatus(strChatId, strMsgID, bIsRecevie, strLocalFilePath, bIsTransmit);
    }
    // The status is text here; SaveFileStatus takes a number together with an index, and runs
    // another operation.
    void saveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
    {
        emit signal_agentSaveFileRecevieStatus(strFileID, strStatus);
    }
    // Differs by one letter from updateMessagesStatus, which takes a range of numbers. The
    // argument lists differ too, so a mix-up does not compile.
    void updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                             const QString& strMessageStatus)
    {
        emit signal_agentUpdateMessageStatus(myjid, friendjid, strMessageSequence, strMessageStatus);
    }
    void updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                              qint64 nEndSequence, const QString& strMessageStatus)
    {
        emit signal_agentUpdateMessagesStatus(myjid, friendjid, nStartSequence, nEndSequence, strMessageStatus);
    }
    // All five arguments are QString, so the compiler does not notice a wrong order: the message's
    // ID comes before its sequence, and the time stamp last.
    void updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                  const QString& strSequence, const QString& strTimeStamp)
    {
        emit signal_agentUpdateMessageSendSuccess(myjid, friendjid, strMesageId, strSequence, strTimeStamp);
    }
    // The index comes first: (id, 2, 1) passes 2 as iStatusIndex and 1 as iStatus.
    void SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
    {
        emit signal_agentSaveFileStatus(strFileID, iStatusIndex, iStatus);
    }
    // Ordered by kind, not by object: both URLs, video before picture, then both names in the same
    // order.
    void SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                              const QString& strVideoName, const QString& strPicName)
    {
        emit signal_agentSaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName);
    }
    // Keyed by the message's ID, whereas SaveFileStatus and saveFileRecevieStatus take the file's.
    void SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
    {
        emit signal_agentSaveFileDisplayStatusInfo(strMsgID, strStatus);
    }
    // The notice comes before the IDs, unlike in the other requests, which begin with an ID or a
    // record. As all three are QString, a call in the usual order would still compile.
    void updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& strUniqueJid,
                                      qint64 nMessageSequence)
    {
        emit signal_agentUpdateCloudFileMessageStatus(notice, myjid, strUniqueJid, nMessageSequence);
    }
    // Takes two texts at the end, strRecallContent before strContent; both reach the operation in
    // that order.
    void recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                 const QString& strRecallContent, const QString& strContent)
    {
        emit signal_recallMessageBySequence(myjid, friendjid, nMessageSequence, strRecallContent, strContent);
    }
    void saveLatestFriend(const DBAgentLatestFriendData& friendData) { emit signal_agentSaveLatestFriend(friendData); }
    // Fifty records make one signal and one run of the slot, where saveLatestFriend would make
    // fifty of each.
    void batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData)
    {
        emit signal_batchSaveLatestFriendMessage(listFriendData);
    }
    // Takes single values instead of a DBAgentLatestFriendData, so the caller needs no complete
    // record.
    void updateLatestFriendInfo(const QString& strUserId, const QString& strName, const QString& strIconPath,
                                const QString& strEmployeeNumber)
    {
        emit signal_agentUpdateLatestFriendInfo(strUserId, strName, strIconPath, strEmployeeNumber);
    }
    // Takes a session's record in spite of the parameter's name; a friend's record goes to
    // saveLatestFriend.
    void saveSession(const DBAgentUncloseSessionData& friendData) { emit signal_agentSaveSession(friendData); }
    void deleteSession(const QString& strSessionId) { emit signal_agentDeleteSession(strSessionId); }
    // Takes a QList, while batchSaveLatestFriendMessage takes a QVector. In Qt 5 these are
    // different types, so the method, its signal and its slot have to change together.
    void batchSaveSessionMessage(const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData)
    {
        emit signal_batchSaveSessionMessage(listAgentUncloseSessionData);
    }

signals:
    // Signals are public in Qt, so emitting one from outside does the same as calling its method.
    // When a call is queued for another thread Qt copies the arguments, so each type used here
    // must be known to its metatype system.
    void signal_batchSaveMessage(const QString& myjid, const QList<DBMessageSave>& saveList);
    void signal_updateMessageContent(const QString& strChatid, const QString& strMessageId,
                                     const QString& strMsgContent);
    void signal_agentUpdataVideoMessage(const DBMessageSave& messgedata);
    // The small "u" after "agent" is part of the name that the slot shares.
    void signal_agentupdateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                                   const QString& strSequence);
    void signal_agentUpdateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                          qint64 nEndSequence);
    void signal_agentUpdateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                                const QString& strLocalFilePath, bool bIsTransmit);
    void signal_agentSaveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    void signal_agentUpdateMessageStatus(const QString& myjid, const QString& friendjid,
                                         const QString& strMessageSequence, const QString& strMessageStatus);
    void signal_agentUpdateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                          qint64 nEndSequence, const QString& strMessageStatus);
    void signal_agentUpdateMessageSendSuccess(const QString& myjid, const QString& friendjid,
                                              const QString& strMesageId, const QString& strSequence,
                                              const QString& strTimeStamp);
    void signal_agentSaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    void signal_agentSaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                          const QString& strVideoName, const QString& strPicName);
    void signal_agentSaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    void signal_agentUpdateCloudFileMessageStatus(const QString& notice, const QString& myjid,
                                                  const QString& strUniqueJid, qint64 nMessageSequence);
    // Has no "agent" in its name, but neither has its slot, so the two still match. The same holds
    // for the two batch signals below that save friends and sessions.
    void signal_recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                        const QString& strRecallContent, const QString& strContent);
    void signal_agentSaveLatestFriend(const DBAgentLatestFriendData& friendData);
    void signal_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData);
    void signal_agentUpdateLatestFriendInfo(const QString& strUserId, const QString& strName,
                                            const QString& strIconPath, const QString& strEmployeeNumber);
    void signal_agentSaveSession(const DBAgentUncloseSessionData& friendData);
    void signal_agentDeleteSession(const QString& strSessionId);
    void signal_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData);

public slots:
    // A slot called directly runs at once on the caller's thread, without the change of thread
    // that the signal brings. The slots take the same arguments as their signals, so a changed
    // parameter must be changed in both, and in the method that emits.
    void slot_agentBatchSaveMessage(const QString& myjid, const QList<DBMessageSave>& saveList);
    void slot_agentUpdateMessageContent(const QString& strChatid, const QString& strMessageId,
                                        const QString& strMsgContent);
    void slot_agentUpdataVideoMessage(const DBMessageSave& messgedata);
    void slot_agentupdateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                                 const QString& strSequence);
    void slot_agentUpdateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                        qint64 nEndSequence);
    void slot_agentUpdateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                              const QString& strLocalFilePath, bool bIsTransmit);
    void slot_agentSaveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    void slot_agentUpdateMessageStatus(const QString& myjid, const QString& friendjid,
                                       const QString& strMessageSequence, const QString& strMessageStatus);
    void slot_agentUpdateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                        qint64 nEndSequence, const QString& strMessageStatus);
    void slot_agentUpdateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                            const QString& strSequence, const QString& strTimeStamp);
    void slot_agentSaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    void slot_agentSaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                        const QString& strVideoName, const QString& strPicName);
    void slot_agentSaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    void slot_agentUpdateCloudFileMessageStatus(const QString& notice, const QString& myjid,
                                                const QString& strUniqueJid, qint64 nMessageSequence);
    void slot_recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                      const QString& strRecallContent, const QString& strContent);
    void slot_agentSaveLatestFriend(const DBAgentLatestFriendData& friendData);
    void slot_batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData);
    void slot_agentUpdateLatestFriendInfo(const QString& strUserId, const QString& strName, const QString& strIconPath,
                                          const QString& strEmployeeNumber);
    void slot_agentSaveSession(const DBAgentUncloseSessionData& friendData);
    void slot_agentDeleteSession(const QString& strSessionId);
    void slot_batchSaveSessionMessage(const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData);
};
