#pragma once

#include "db/workers/DBWorker.h"
#include "records/DingMsgData.h"

/// The worker of basicInfo.db, on a thread of its own.
class BasicInfoDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    BasicInfoDBOperateThread();
    ~BasicInfoDBOperateThread() override { stopThread(); }

    /// The first worker that the context had; null while there is no context.
    static BasicInfoDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }

    // ---- The write probe

    void checkMessageDB() { emit signal_checkMessageDB(); }

signals:
    void signal_checkMessageDB();
    void signal_checkMessageDBResult(bool bResult);

public slots:
    void slot_checkMessageDB();

    // ---- The roster, its groups, stamps and contact lists (ContactRequests.cpp)

    // ---- Recent chats and open sessions (RecentChatRequests.cpp)

    // ---- Local files and remembered logins (LocalFileRequests.cpp)

    // ---- Rooms, notices and service accounts (RoomRequests.cpp)

    // ---- The work bench (WorkBenchRequests.cpp)

    // ---- Customer service (CustomerServiceRequests.cpp)

    // ---- Ding messages (DingRequests.cpp)

public:
    void saveDingMsg(const DingMsgData& data) { emit signal_saveDingMsg(data); }
    void updateDingMsg(const DingMsgData& data) { emit signal_updateDingMsg(data); }
    void updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
    {
        emit signal_updateReplyCountSeq(nMaxSeq, strSessionId);
    }
    void updateReadSeq(qint64 nReadSeq, const QString& strSessionId)
    {
        emit signal_updateReadSeq(nReadSeq, strSessionId);
    }
    void updateConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId)
    {
        emit signal_updateConfirm(unAckJidList, ackJidList, strSessionId);
    }
    void updateAtReply(bool bReaded, const QString& strSessionId) { emit signal_updateAtReply(bReaded, strSessionId); }
    void updateRplyed(bool bReplyed, const QString& strSessionId) { emit signal_updateRplyed(bReplyed, strSessionId); }
    void updateCategory(bool bCategory, const QString& strSessionId)
    {
        emit signal_updateCategory(bCategory, strSessionId);
    }
    void saveFileInfo(const QString& strFileId, const QString& strFilePath)
    {
        emit signal_saveFileInfo(strFileId, strFilePath);
    }
    void deleteFileInfo(const QString& strFileId) { emit signal_deleteFileInfo(strFileId); }
    void updateDingMsgLastTime(const QString& strLastTime) { emit signal_updateDingMsgLastTime(strLastTime); }

signals:
    void signal_saveDingMsg(const DingMsgData& data);
    void signal_updateDingMsg(const DingMsgData& data);
    void signal_updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId);
    void signal_updateReadSeq(qint64 nReadSeq, const QString& strSessionId);
    void signal_updateConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId);
    void signal_updateAtReply(bool bReaded, const QString& strSessionId);
    void signal_updateRplyed(bool bReplyed, const QString& strSessionId);
    void signal_updateCategory(bool bCategory, const QString& strSessionId);
    void signal_saveFileInfo(const QString& strFileId, const QString& strFilePath);
    void signal_deleteFileInfo(const QString& strFileId);
    void signal_updateDingMsgLastTime(const QString& strLastTime);

public slots:
    void slot_saveDingMsg(const DingMsgData& data);
    void slot_updateDingMsg(const DingMsgData& data);
    void slot_updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId);
    void slot_updateReadSeq(qint64 nReadSeq, const QString& strSessionId);
    void slot_updateConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId);
    void slot_updateAtReply(bool bReaded, const QString& strSessionId);
    void slot_updateRplyed(bool bReplyed, const QString& strSessionId);
    void slot_updateCategory(bool bCategory, const QString& strSessionId);
    void slot_saveFileInfo(const QString& strFileId, const QString& strFilePath);
    void slot_deleteFileInfo(const QString& strFileId);
    void slot_updateDingMsgLastTime(const QString& strLastTime);
};
