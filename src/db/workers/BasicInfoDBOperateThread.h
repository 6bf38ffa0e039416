#pragma once

#include "db/workers/DBWorker.h"
#include "records/AgentData.h"
#include "records/CSChannelData.h"
#include "records/DBServiceData.h"
#include "records/DingMsgData.h"
#include "records/MucData.h"
#include "records/MucMemberData.h"
#include "records/WorkBenchData.h"

#include <QMap>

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

public:
    void updateMuc(const QString& jid, const MucData& mucData) { emit signal_updateMuc(jid, mucData); }
    void saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList)
    {
        emit signal_saveMucMember(roomJid, dataList);
    }
    void deleteMucMember(const QString& roomJid, const QString& memberJid)
    {
        emit signal_deleteMucMember(roomJid, memberJid);
    }
    void batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid)
    {
        emit signal_batchDeleteMucMember(roomJid, listMemberJid);
    }
    void deleteMuc(const QString& roomJid) { emit signal_deleteMuc(roomJid); }
    void updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify)
    {
        emit signal_updateMucClassify(strRoomJid, classify);
    }
    void updateMucManager(const QString& strRoomJid, const QString& strManagerJid)
    {
        emit signal_updateMucManager(strRoomJid, strManagerJid);
    }
    void updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent)
    {
        emit signal_updateMucNotice(strRoomJid, strSubject, strContent);
    }
    void updateMucVersion(const QString& strRoomJid, const QString& strVersion)
    {
        emit signal_updateMucVersion(strRoomJid, strVersion);
    }
    void updateMucIsExit(const QString& strRoomJid, const QString& strExist)
    {
        emit signal_updateMucIsExit(strRoomJid, strExist);
    }
    void updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath)
    {
        emit signal_updateMucHeadImage(strRoomJid, strHeadPath);
    }
    void updateMuSignature(const QString& strRoomJid, const QString& strFriendJid, const QString& strMucSign,
                           const QString& strMucSignPY)
    {
        emit signal_updateMuSignature(strRoomJid, strFriendJid, strMucSign, strMucSignPY);
    }
    void updateMuSignatureList(const QString& roomJid, const QMap<QString, MucMemberSignatureData>& updateSignatureMap)
    {
        emit signal_updateMuSignatureList(roomJid, updateSignatureMap);
    }
    void updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenBarCode(strRoomJid, bOpen);
    }
    void updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenJoinValidate(strRoomJid, bOpen);
    }
    void updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen)
    {
        emit signal_updateMucIsOpenWaterMark(strRoomJid, bOpen);
    }
    void updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable)
    {
        emit signal_updateMucIsChatDisable(strRoomJid, bChatDisable);
    }
    void updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList)
    {
        emit signal_updateSubOwners(strRoomJid, subOwnerList);
    }
    void saveRoomIdVersion(const QString& strMyJid, const QString& strVersion)
    {
        emit signal_saveRoomIdVersion(strMyJid, strVersion);
    }
    void updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable)
    {
        emit signal_updateRoomNumberEnableSearch(strRoomId, bSearchEnable);
    }
    void updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen)
    {
        emit signal_updateRoomOwnerAtAll(strRoomId, bOpen);
    }
    void updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers)
    {
        emit signal_updateLargRoomType(strRoomId, nRoomType, nMaxUsers);
    }
    void updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks, const QString& strRoomRemarksPY)
    {
        emit signal_updateRoomRemarks(strRoomJid, strRoomRemarks, strRoomRemarksPY);
    }
    void searchLocalMucDataByMember(const QString& strText) { emit signal_searchLocalMucDataByMember(strText); }
    /// Answers with signal_getAllMyLocalMucDataOrderSortResult when sorted, else signal_getAllMyLocalMucDataResult.
    void getAllMyLocalMucData(bool bSort) { emit signal_getAllMyLocalMucData(bSort); }
    /// Answers with signal_getLocalRoomMembersDataResult.
    void getRoomMemberByJid(const QString& roomJid) { emit signal_getRoomMemberByJid(roomJid); }
    void updateNotice(const QString& strRoomJid, const NoticeData& noticedata)
    {
        emit signal_updateNotice(strRoomJid, noticedata);
    }
    void saveSericeNum(const DBServiceData& serviceData) { emit signal_saveSericeNum(serviceData); }
    void delSericeNum(const QStringList& listServiceCode) { emit signal_delSericeNum(listServiceCode); }
    void saveServiceVersion(const QString& strMyJid, const QString& strVersion)
    {
        emit signal_saveServiceVersion(strMyJid, strVersion);
    }
    void saveLocalServiceNumberData(const DBServiceData& serviceData)
    {
        emit signal_saveLocalServiceNumberData(serviceData);
    }

signals:
    void signal_updateMuc(const QString& jid, const MucData& mucData);
    void signal_saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList);
    void signal_deleteMucMember(const QString& roomJid, const QString& memberJid);
    void signal_batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid);
    void signal_deleteMuc(const QString& roomJid);
    void signal_updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify);
    void signal_updateMucManager(const QString& strRoomJid, const QString& strManagerJid);
    void signal_updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent);
    void signal_updateMucVersion(const QString& strRoomJid, const QString& strVersion);
    void signal_updateMucIsExit(const QString& strRoomJid, const QString& strExist);
    void signal_updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath);
    void signal_updateMuSignature(const QString& strRoomJid, const QString& strFriendJid, const QString& strMucSign,
                                  const QString& strMucSignPY);
    void signal_updateMuSignatureList(const QString& roomJid,
                                      const QMap<QString, MucMemberSignatureData>& updateSignatureMap);
    void signal_updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen);
    void signal_updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen);
    void signal_updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen);
    void signal_updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable);
    void signal_updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList);
    void signal_saveRoomIdVersion(const QString& strMyJid, const QString& strVersion);
    void signal_updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable);
    void signal_updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen);
    void signal_updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers);
    void signal_updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks,
                                  const QString& strRoomRemarksPY);
    void signal_searchLocalMucDataByMember(const QString& strText);
    void signal_getAllMyLocalMucData(bool bSort);
    void signal_getRoomMemberByJid(const QString& roomJid);
    void signal_updateNotice(const QString& strRoomJid, const NoticeData& noticedata);
    void signal_saveSericeNum(const DBServiceData& serviceData);
    void signal_delSericeNum(const QStringList& listServiceCode);
    void signal_saveServiceVersion(const QString& strMyJid, const QString& strVersion);
    void signal_saveLocalServiceNumberData(const DBServiceData& serviceData);

    void signal_searchLocalMucDataByMemberResult(const QString& strSearhText, const QList<MucData>& listMucData);
    void signal_getAllMyLocalMucDataOrderSortResult(const QList<MucData>& listMucData);
    void signal_getAllMyLocalMucDataResult(const QList<MucData>& listMucData);
    void signal_getLocalRoomMembersDataResult(const QString& strRoomJid,
                                              const QMap<QString, MucMemberData>& mspMucMemberData);

public slots:
    void slot_updateMuc(const QString& jid, const MucData& mucData);
    void slot_saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList);
    void slot_deleteMucMember(const QString& roomJid, const QString& memberJid);
    void slot_batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid);
    void slot_deleteMuc(const QString& roomJid);
    void slot_updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify);
    void slot_updateMucManager(const QString& strRoomJid, const QString& strManagerJid);
    void slot_updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent);
    void slot_updateMucVersion(const QString& strRoomJid, const QString& strVersion);
    void slot_updateMucIsExit(const QString& strRoomJid, const QString& strExist);
    void slot_updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath);
    void slot_updateMuSignature(const QString& strRoomJid, const QString& strFriendJid, const QString& strMucSign,
                                const QString& strMucSignPY);
    void slot_updateMuSignatureList(const QString& roomJid,
                                    const QMap<QString, MucMemberSignatureData>& updateSignatureMap);
    void slot_updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen);
    void slot_updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen);
    void slot_updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen);
    void slot_updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable);
    void slot_updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList);
    void slot_saveRoomIdVersion(const QString& strMyJid, const QString& strVersion);
    void slot_updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable);
    void slot_updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen);
    void slot_updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers);
    void slot_updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks,
                                const QString& strRoomRemarksPY);
    void slot_searchLocalMucDataByMember(const QString& strText);
    void slot_getAllMyLocalMucData(bool bSort);
    void slot_getRoomMemberByJid(const QString& roomJid);
    void slot_updateNotice(const QString& strRoomJid, const NoticeData& noticedata);
    void slot_saveSericeNum(const DBServiceData& serviceData);
    void slot_delSericeNum(const QStringList& listServiceCode);
    void slot_saveServiceVersion(const QString& strMyJid, const QString& strVersion);
    void slot_saveLocalServiceNumberData(const DBServiceData& serviceData);

    // ---- The work bench (WorkBenchRequests.cpp)

public:
    void batchSaveIntelligentAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                     const QString& strSysVersion, const QString& strUserVersion)
    {
        emit signal_batchSaveIntelligentAppList(strRoleId, appDataList, strSysVersion, strUserVersion);
    }
    void batchSaveAllCenterAppList(const QList<DBApplicationDataNew>& appDataList,
                                   const QList<DBApplicationDataNew>& delAppDataList,
                                   const QString& strAllCenterVersion)
    {
        emit signal_batchSaveAllCenterAppList(appDataList, delAppDataList, strAllCenterVersion);
    }
    void batchSavePopularAppList(const QList<DBApplicationDataNew>& appDataList, const QString& strPopularVersion)
    {
        emit signal_batchSavePopularAppList(appDataList, strPopularVersion);
    }
    void batchSaveRoleCenterAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                    const QList<DBApplicationDataNew>& delAppDataList, const QString& strCenterVersion)
    {
        emit signal_batchSaveRoleCenterAppList(strRoleId, appDataList, delAppDataList, strCenterVersion);
    }
    void batchSaveRecommendAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                   const QList<DBApplicationDataNew>& delAppDataList,
                                   const QString& strRecommendVersion)
    {
        emit signal_batchSaveRecommendAppList(strRoleId, appDataList, delAppDataList, strRecommendVersion);
    }
    void updateApplicationTip(const QString& strRoleId, const QString& strAppCode, bool bIsTip)
    {
        emit signal_updateApplicationTip(strRoleId, strAppCode, bIsTip);
    }
    void updateApplication(const QString& strAppCode, bool bIsTip)
    {
        emit signal_updateApplication(strAppCode, bIsTip);
    }
    void saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList)
    {
        emit signal_saveApplicationTaskList(mapAppTaskList);
    }
    void delApplicationTaskList(const QStringList& appTaskList) { emit signal_delApplicationTaskList(appTaskList); }
    void saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId)
    {
        emit signal_saveWorkBenchMenuTree(data, strFunctionId);
    }
    void saveWorkBenchFunctionVersion(const QString& strFunctionId, const QString& strVersion)
    {
        emit signal_saveWorkBenchFunctionVersion(strFunctionId, strVersion);
    }
    void saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata, const QString& strFunctionId,
                                         const QString& strVersion)
    {
        emit signal_saveWorkBenchMenuTreeAndVersion(listDBdata, strFunctionId, strVersion);
    }

signals:
    void signal_batchSaveIntelligentAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                            const QString& strSysVersion, const QString& strUserVersion);
    void signal_batchSaveAllCenterAppList(const QList<DBApplicationDataNew>& appDataList,
                                          const QList<DBApplicationDataNew>& delAppDataList,
                                          const QString& strAllCenterVersion);
    void signal_batchSavePopularAppList(const QList<DBApplicationDataNew>& appDataList,
                                        const QString& strPopularVersion);
    void signal_batchSaveRoleCenterAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                           const QList<DBApplicationDataNew>& delAppDataList,
                                           const QString& strCenterVersion);
    void signal_batchSaveRecommendAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                          const QList<DBApplicationDataNew>& delAppDataList,
                                          const QString& strRecommendVersion);
    void signal_updateApplicationTip(const QString& strRoleId, const QString& strAppCode, bool bIsTip);
    void signal_updateApplication(const QString& strAppCode, bool bIsTip);
    void signal_saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList);
    void signal_delApplicationTaskList(const QStringList& appTaskList);
    void signal_saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId);
    void signal_saveWorkBenchFunctionVersion(const QString& strFunctionId, const QString& strVersion);
    void signal_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata, const QString& strFunctionId,
                                                const QString& strVersion);

    /// Has no slot, and stores nothing: batchSaveIntelligentAppList saves these versions with the list.
    void signal_saveWorkBenchIntelligentVersion(const QString& strRoleId, const QString& strSysVersion,
                                                const QString& strUserVersion);

public slots:
    void slot_batchSaveIntelligentAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                          const QString& strSysVersion, const QString& strUserVersion);
    void slot_batchSaveAllCenterAppList(const QList<DBApplicationDataNew>& appDataList,
                                        const QList<DBApplicationDataNew>& delAppDataList,
                                        const QString& strAllCenterVersion);
    void slot_batchSavePopularAppList(const QList<DBApplicationDataNew>& appDataList, const QString& strPopularVersion);
    void slot_batchSaveRoleCenterAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                         const QList<DBApplicationDataNew>& delAppDataList,
                                         const QString& strCenterVersion);
    void slot_batchSaveRecommendAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                        const QList<DBApplicationDataNew>& delAppDataList,
                                        const QString& strRecommendVersion);
    void slot_updateApplicationTip(const QString& strRoleId, const QString& strAppCode, bool bIsTip);
    void slot_updateApplication(const QString& strAppCode, bool bIsTip);
    void slot_saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList);
    void slot_delApplicationTaskList(const QStringList& appTaskList);
    void slot_saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId);
    void slot_saveWorkBenchFunctionVersion(const QString& strFunctionId, const QString& strVersion);
    void slot_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata, const QString& strFunctionId,
                                              const QString& strVersion);

    // ---- Customer service (CustomerServiceRequests.cpp)

public:
    void saveChannel(const CSChannelData& channelData) { emit signal_saveChannel(channelData); }
    void saveQuickReply(const CstSrvQukRplyData& qukRplyData) { emit signal_saveQuickReply(qukRplyData); }
    void deleteQuickReply(const QString& qukRplyId) { emit signal_deleteQuickReply(qukRplyId); }
    void saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId)
    {
        emit signal_saveAgentSessionId(strSessionId, strAgentSessionId);
    }
    void saveCommentAgentSession(const QString& strAgentSessionId)
    {
        emit signal_saveCommentAgentSession(strAgentSessionId);
    }
    void saveChatSum(const ChatSummaryData& qukRplyData) { emit signal_saveChatSum(qukRplyData); }
    void deleteChatSum(const QString& qukRplyId) { emit signal_deleteChatSum(qukRplyId); }
    void saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData) { emit signal_saveChannelQuickReply(qukRplyData); }
    void deleteChannelQuickReply(const QString& qukRplyId) { emit signal_deleteChannelQuickReply(qukRplyId); }
    void saveChannelTopList(const QString& strUserID, const QString& channelTopList)
    {
        emit signal_saveChannelTopList(strUserID, channelTopList);
    }
    void saveChatSumAgentSession(const QString& strAgentSessionId)
    {
        emit signal_saveChatSumAgentSession(strAgentSessionId);
    }
    void saveVersion(const QString& strJid, const QString& strKind, const QString& version)
    {
        emit signal_saveVersion(strJid, strKind, version);
    }
    void saveAgentInfoList(const QList<AgentData>& listAgentData) { emit signal_saveAgentInfoList(listAgentData); }

signals:
    void signal_saveChannel(const CSChannelData& channelData);
    void signal_saveQuickReply(const CstSrvQukRplyData& qukRplyData);
    void signal_deleteQuickReply(const QString& qukRplyId);
    void signal_saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId);
    void signal_saveCommentAgentSession(const QString& strAgentSessionId);
    void signal_saveChatSum(const ChatSummaryData& qukRplyData);
    void signal_deleteChatSum(const QString& qukRplyId);
    void signal_saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData);
    void signal_deleteChannelQuickReply(const QString& qukRplyId);
    void signal_saveChannelTopList(const QString& strUserID, const QString& channelTopList);
    void signal_saveChatSumAgentSession(const QString& strAgentSessionId);
    void signal_saveVersion(const QString& strJid, const QString& strKind, const QString& version);
    void signal_saveAgentInfoList(const QList<AgentData>& listAgentData);

public slots:
    void slot_saveChannel(const CSChannelData& channelData);
    void slot_saveQuickReply(const CstSrvQukRplyData& qukRplyData);
    void slot_deleteQuickReply(const QString& qukRplyId);
    void slot_saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId);
    void slot_saveCommentAgentSession(const QString& strAgentSessionId);
    void slot_saveChatSum(const ChatSummaryData& qukRplyData);
    void slot_deleteChatSum(const QString& qukRplyId);
    void slot_saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData);
    void slot_deleteChannelQuickReply(const QString& qukRplyId);
    void slot_saveChannelTopList(const QString& strUserID, const QString& channelTopList);
    void slot_saveChatSumAgentSession(const QString& strAgentSessionId);
    void slot_saveVersion(const QString& strJid, const QString& strKind, const QString& version);
    void slot_saveAgentInfoList(const QList<AgentData>& listAgentData);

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
