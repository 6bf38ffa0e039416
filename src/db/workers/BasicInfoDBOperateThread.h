/*
 * Takes requests on contacts, recent chats, files, rooms, the work bench, customer service and
 * ding messages, and hands them to one worker that has its own thread. A request method does
 * nothing but emit the signal of the same stem; initConnect ties the signals to the slots, and the
 * work is done in the slot. As a request returns void, what a read finds comes back through a
 * signal ending in Result, to which the asker must be connected before it asks. The writes have no
 * such answer. The constructor connects first and starts the thread last, so a constructed worker
 * is ready for requests.
 */
#pragma once

#include "db/workers/DBWorker.h"
#include "records/AgentData.h"
#include "records/CSChannelData.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBServiceData.h"
#include "records/DingMsgData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/LocalFileData.h"
#include "records/MucData.h"
#include "records/MucMemberData.h"
#include "records/WorkBenchData.h"

#include <QMap>

/// The worker of basicInfo.db, on a thread of its own.
class BasicInfoDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    // Makes the connections before the thread starts, so the slots are attached by the time it
    // runs. A signal emitted before that would reach no slot and be lost, since Qt does not keep
    // emissions for connections made later.
    BasicInfoDBOperateThread();

    /// The first worker that the context had; null while there is no context.
    static BasicInfoDBOperateThread* instance();

    // Goes with the naming rule that the declarations keep: a request has a signal and a slot with
    // the same stem and the same parameters. A new request needs all three, spelled alike down to
    // the case, as in SaveFileStatus, signal_SaveFileStatus and slot_SaveFileStatus. The
    // constructor calls this already, so other code has no need to.
    void initConnect() { connectLikeNamed(); }

    // ---- The write probe

    void checkMessageDB() { emit signal_checkMessageDB(); }

signals:
    void signal_checkMessageDB();
    void signal_checkMessageDBResult(bool bResult);

public slots:
    // Gives answered a lambda that runs DB::checkDBWritable and passes its value to answer,
    // together with the signal that is to carry it. The check sits inside the lambda, so it does
    // not run before answered calls it, and the result tells of that moment and not of the time of
    // the request.
    void slot_checkMessageDB();

    // ---- The roster, its groups, stamps and contact lists (ContactRequests.cpp)

public:
    // Sends the whole list in one emission, so three friends make one request and one run of the
    // slot, not three. An empty list is emitted as well; nothing here filters it out.
    void batchSaveFriendInfoList(const QList<FriendData>& listFrddata)
    {
        emit signal_batchSaveFriendInfoList(listFrddata);
    }
    // The account's own jid comes first and the friend's second. Both are QString, so the compiler
    // does not notice a swap. bInnerFriend goes through unchanged and is for the caller to decide,
    // since nothing here derives it from the jids.
    void delFriendInfoByJid(const QString& myjid, const QString& frdjid, bool bInnerFriend)
    {
        emit signal_delFriendInfoByJid(myjid, frdjid, bInnerFriend);
    }
    void updateFriendMysetName(const QString& strJid, const QString& strMysetName, const QString& strMysetNamePY)
    {
        emit signal_updateFriendMysetName(strJid, strMysetName, strMysetNamePY);
    }
    void updateFriendPhotoName(const QString& strJid, const QString& strPhotoName)
    {
        emit signal_updateFriendPhotoName(strJid, strPhotoName);
    }
    // A QMap holds one value per key, so a key inserted twice before the call keeps just the later
    // value, and the entries are walked in key order, not in the order of insertion. All of them
    // go in one request.
    void updateFriendFirstNamePY(const QMap<QString, QString>& mapData)
    {
        emit signal_updateFriendFirstNamePY(mapData);
    }
    // Takes the same record type as saveOutsideFriendGroup. The two kinds of group are kept apart
    // by the method called, so a group sent through the wrong one of the two still compiles.
    void saveGroup(const CRosterInfoData& groupData) { emit signal_saveGroup(groupData); }
    void delGroupById(const QString& strGroupId) { emit signal_delGroupById(strGroupId); }
    void updateGroup(const QString& strGroupId, const QString& strGroupName)
    {
        emit signal_updateGroup(strGroupId, strGroupName);
    }
    // The version is text here but comes back as an int in signal_getGroupVersionInfoResult. A
    // saved "12" is thus read back as 12, while a text such as "abc" reads back as 0.
    void saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
    {
        emit signal_saveGroupFriendVersion(strMyJid, strVersion);
    }
    void saveOutsideFriendGroup(const CRosterInfoData& groupData) { emit signal_saveOutsideFriendGroup(groupData); }
    void delOutsideFriendGroupById(const QString& strGroupId) { emit signal_delOutsideFriendGroupById(strGroupId); }
    void updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName)
    {
        emit signal_updateOutsideFriendGroup(strGroupId, strGroupName);
    }
    void saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
    {
        emit signal_saveOutsideGroupFriendVersion(strMyJid, strVersion);
    }
    /// A version is -1 until one is saved, and 0 when it is not a number.
    void getGroupVersionInfo(const QString& strMyJid) { emit signal_getGroupVersionInfo(strMyJid); }
    void updateLatestSessionSettingTime(const QString& strLatestTime)
    {
        emit signal_updateLatestSessionSettingTime(strLatestTime);
    }
    void updateLatestGroupTime(const QString& strLatestTime) { emit signal_updateLatestGroupTime(strLatestTime); }
    // A number, not text as with the group versions, so there is no form of it that fails to
    // convert. The 64-bit type leaves room for values above 2147483647, the largest 32-bit int.
    void saveMyFavRoomsVersion(qint64 nVersion) { emit signal_saveMyFavRoomsVersion(nVersion); }
    void saveMyBlackListVersion(qint64 nVersion) { emit signal_saveMyBlackListVersion(nVersion); }
    // The records and their version go in separate requests, the version through
    // saveMyBlackListVersion. Send the list first and the version second: if the program stops
    // between the two, an older version is left beside the newer list, and not a newer version
    // beside a list that was never stored.
    void saveBatchBlackList(const QList<FriendData>& datalist) { emit signal_saveBatchBlackList(datalist); }
    void deleteBlackListById(const QStringList& strlistUids) { emit signal_deleteBlackListById(strlistUids); }
    // The time and the jids travel in one request, so the two stay matched. strConcernedJids is a
    // single string and not a QStringList, so a caller with several jids has to join them first,
    // in the form that the reader expects.
    void updateTimeAndJids(const QString& strMyJid, const QString& strLastTime, const QString& strConcernedJids)
    {
        emit signal_updateTimeAndJids(strMyJid, strLastTime, strConcernedJids);
    }
    void saveDeletedFriend(const QString& jid) { emit signal_saveDeletedFriend(jid); }
    void deleteFromTable(const QString& myjid, const QString& frdjid) { emit signal_deleteFromTable(myjid, frdjid); }
    /// Type 0 is the cloud images; any other, the promotion images.
    void updateEmoVersion(int nType, const QString& strVersion) { emit signal_updateEmoVersion(nType, strVersion); }

signals:
    // A queued Qt connection copies the arguments when the signal is emitted, so the caller may
    // change or drop its list right after the call, although the parameter is a const reference.
    // For that copy the type must be known to Qt's meta-type system, which also holds for a new
    // record type added to a signal.
    void signal_batchSaveFriendInfoList(const QList<FriendData>& listFrddata);
    void signal_delFriendInfoByJid(const QString& myjid, const QString& frdjid, bool bInnerFriend);
    void signal_updateFriendMysetName(const QString& strJid, const QString& strMysetName,
                                      const QString& strMysetNamePY);
    void signal_updateFriendPhotoName(const QString& strJid, const QString& strPhotoName);
    void signal_updateFriendFirstNamePY(const QMap<QString, QString>& mapData);
    void signal_saveGroup(const CRosterInfoData& groupData);
    void signal_delGroupById(const QString& strGroupId);
    void signal_updateGroup(const QString& strGroupId, const QString& strGroupName);
    void signal_saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    void signal_saveOutsideFriendGroup(const CRosterInfoData& groupData);
    void signal_delOutsideFriendGroupById(const QString& strGroupId);
    void signal_updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName);
    void signal_saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    // Takes the same route as the writes. With queued connections, a version that the same thread
    // saved just before is therefore handled ahead of this read.
    void signal_getGroupVersionInfo(const QString& strMyJid);
    void signal_updateLatestSessionSettingTime(const QString& strLatestTime);
    void signal_updateLatestGroupTime(const QString& strLatestTime);
    void signal_saveMyFavRoomsVersion(qint64 nVersion);
    void signal_saveMyBlackListVersion(qint64 nVersion);
    void signal_saveBatchBlackList(const QList<FriendData>& datalist);
    void signal_deleteBlackListById(const QStringList& strlistUids);
    void signal_updateTimeAndJids(const QString& strMyJid, const QString& strLastTime, const QString& strConcernedJids);
    void signal_saveDeletedFriend(const QString& jid);
    void signal_deleteFromTable(const QString& myjid, const QString& frdjid);
    void signal_updateEmoVersion(int nType, const QString& strVersion);

    // Joins both lists and both versions, so the receiver gets them from one answer and need not
    // match two. The inner groups come before the outside ones, in the lists as in the versions.
    // The account's jid is not repeated, so a receiver that asks for two accounts cannot tell from
    // the arguments which one is answered.
    void signal_getGroupVersionInfoResult(const QList<GroupData>& listInnerGroup, const QList<GroupData>& listOutGroup,
                                          int nInnerVersion, int nOutVersion);

public slots:
    // Slots are ordinary methods too: called directly, one runs on the caller's thread instead of
    // the worker's. Other code should therefore go through the request methods above, although
    // these are public.
    void slot_batchSaveFriendInfoList(const QList<FriendData>& listFrddata);
    void slot_delFriendInfoByJid(const QString& myjid, const QString& frdjid, bool bInnerFriend);
    void slot_updateFriendMysetName(const QString& strJid, const QString& strMysetName, const QString& strMysetNamePY);
    void slot_updateFriendPhotoName(const QString& strJid, const QString& strPhotoName);
    void slot_updateFriendFirstNamePY(const QMap<QString, QString>& mapData);
    void slot_saveGroup(const CRosterInfoData& groupData);
    void slot_delGroupById(const QString& strGroupId);
    void slot_updateGroup(const QString& strGroupId, const QString& strGroupName);
    void slot_saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    void slot_saveOutsideFriendGroup(const CRosterInfoData& groupData);
    void slot_delOutsideFriendGroupById(const QString& strGroupId);
    void slot_updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName);
    void slot_saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    void slot_getGroupVersionInfo(const QString& strMyJid);
    void slot_updateLatestSessionSettingTime(const QString& strLatestTime);
    void slot_updateLatestGroupTime(const QString& strLatestTime);
    void slot_saveMyFavRoomsVersion(qint64 nVersion);
    void slot_saveMyBlackListVersion(qint64 nVersion);
    void slot_saveBatchBlackList(const QList<FriendData>& datalist);
    void slot_deleteBlackListById(const QStringList& strlistUids);
    void slot_updateTimeAndJids(const QString& strMyJid, const QString& strLastTime, const QString& strConcernedJids);
    void slot_saveDeletedFriend(const QString& jid);
    void slot_deleteFromTable(const QString& myjid, const QString& frdjid);
    // nType is a plain int, and by the rule given at updateEmoVersion it is compared with 0 alone:
    // 1, 2 and -1 all mean the promotion images.
    void slot_updateEmoVersion(int nType, const QString& strVersion);

    // ---- Recent chats and open sessions (RecentChatRequests.cpp)

public:
    void delLatestFriend(const QString& myjid, const QString& frdjid) { emit signal_delLatestFriend(myjid, frdjid); }
    void delAllLatestFriend(const QString& jid) { emit signal_delAllLatestFriend(jid); }
    void updateLatestMsg(const QString& strContactJid, const QString& strLastContent, const QString& strLastTime)
    {
        emit signal_updateLatestMsg(strContactJid, strLastContent, strLastTime);
    }
    void batchSaveLatestFriend(const QList<DBFriendData>& listLatestData)
    {
        emit signal_batchSaveLatestFriend(listLatestData);
    }
    /// Answers with signal_getLatestFriendDataResult.
    void searchLatestFriend(const QString& strText) { emit signal_searchLatestFriend(strText); }
    /// Answers with signal_getSessionTimeResult.
    void getLatestSessionTime() { emit signal_getLatestSessionTime(); }
    // Two flags stand side by side, and swapping them compiles. A call that ends in true, false
    // means on top and not from the server; false, true means the reverse.
    void updateSessionTopStatus(const QString& strJID, bool bIsTop, bool bIsServer)
    {
        emit signal_updateSessionTopStatus(strJID, bIsTop, bIsServer);
    }
    void deleteLocalSession(const QString& strJID) { emit signal_deleteLocalSession(strJID); }
    void deleteLocalAllSession() { emit signal_deleteLocalAllSession(); }
    void batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData)
    {
        emit signal_batchSaveUnCloseSession(listSessionData);
    }
    // The order is one string built by the caller, not a QStringList, and belongs to a user id. It
    // travels apart from the sessions themselves, which go through batchSaveUnCloseSession, so a
    // caller that changes both sends two requests.
    void SaveUnCloseSessionListOrder(const QString& strUserID, const QString& strSessionListOrder)
    {
        emit signal_SaveUnCloseSessionListOrder(strUserID, strSessionListOrder);
    }
    // Sets the fold state of one session and emits no notice of the change. The folded sessions
    // are the third list that getUnCloseSessionData answers with, so a view built from an earlier
    // answer has to ask again to see it.
    void UpdateServiceNumSessionIsFold(const QString& strJID, bool bIsFold)
    {
        emit signal_UpdateServiceNumSessionIsFold(strJID, bIsFold);
    }
    void updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID)
    {
        emit signal_updateSessionAttachGroup(strSessionJID, strGroupID);
    }
    /// Answers with the main list without the given sessions, with those sessions, and with the folded ones.
    void getUnCloseSessionData(const QStringList& listNoMetion) { emit signal_getUnCloseSessionData(listNoMetion); }

signals:
    void signal_delLatestFriend(const QString& myjid, const QString& frdjid);
    void signal_delAllLatestFriend(const QString& jid);
    void signal_updateLatestMsg(const QString& strContactJid, const QString& strLastContent,
                                const QString& strLastTime);
    void signal_batchSaveLatestFriend(const QList<DBFriendData>& listLatestData);
    void signal_searchLatestFriend(const QString& strText);
    void signal_getLatestSessionTime();
    void signal_updateSessionTopStatus(const QString& strJID, bool bIsTop, bool bIsServer);
    void signal_deleteLocalSession(const QString& strJID);
    void signal_deleteLocalAllSession();
    void signal_batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData);
    void signal_SaveUnCloseSessionListOrder(const QString& strUserID, const QString& strSessionListOrder);
    void signal_UpdateServiceNumSessionIsFold(const QString& strJID, bool bIsFold);
    void signal_updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID);
    void signal_getUnCloseSessionData(const QStringList& listNoMetion);

    // The answer to searchLatestFriend. The search text is not repeated, so a receiver that sends
    // "ab" and then "abc" cannot tell the two answers apart by their arguments and has to go by
    // their order. The map holds one FriendData per key and is sorted by key, not by how well an
    // entry matches.
    void signal_getLatestFriendDataResult(const QMap<QString, FriendData>& mapFriendData);
    void signal_getSessionTimeResult(const QMap<QString, QString>& mapSessionTime);
    // Three lists of the same type, told apart by position alone, so a receiver has to keep their
    // order. With two open sessions a and b, neither folded, and b named in the request, a comes
    // in the first list and b in the second.
    void signal_getUnCloseSessionDataResult(const QList<DBFriendData>& listOrderNormalUnCloseSession,
                                            const QList<DBFriendData>& listOrderNoMetionSession,
                                            const QList<DBFriendData>& listOrderInFoldServerSession);

public slots:
    void slot_delLatestFriend(const QString& myjid, const QString& frdjid);
    void slot_delAllLatestFriend(const QString& jid);
    void slot_updateLatestMsg(const QString& strContactJid, const QString& strLastContent, const QString& strLastTime);
    void slot_batchSaveLatestFriend(const QList<DBFriendData>& listLatestData);
    void slot_searchLatestFriend(const QString& strText);
    void slot_getLatestSessionTime();
    void slot_updateSessionTopStatus(const QString& strJID, bool bIsTop, bool bIsServer);
    void slot_deleteLocalSession(const QString& strJID);
    void slot_deleteLocalAllSession();
    void slot_batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData);
    void slot_SaveUnCloseSessionListOrder(const QString& strUserID, const QString& strSessionListOrder);
    void slot_UpdateServiceNumSessionIsFold(const QString& strJID, bool bIsFold);
    void slot_updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID);
    void slot_getUnCloseSessionData(const QStringList& listNoMetion);

    // ---- Local files and remembered logins (LocalFileRequests.cpp)

public:
    // Keeps a status as text under a file id. Two other requests set a status as well:
    // SaveFileStatus, by file id, index and number, and SaveFileDisplayStatusInfo, as text by
    // message id. Choosing among them is choosing the key as well as the form of the value.
    void saveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
    {
        emit signal_saveFileRecevieStatus(strFileID, strStatus);
    }
    // Cloud files and share files have separate pairs of save and delete requests with the same
    // argument types. A path saved through one pair is to be deleted through the same pair, since
    // the id is a plain QString and does not show which pair it came from.
    void saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath)
    {
        emit signal_saveCloudFileLocalPath(strCloudFileID, strLocalPath);
    }
    void DeleteCloudFileLocalPath(const QString& strCloudFileID)
    {
        emit signal_DeleteCloudFileLocalPath(strCloudFileID);
    }
    void saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath)
    {
        emit signal_saveShareFileLocalPath(strShareFileID, strLocalPath);
    }
    void DeleteShareFileLocalPath(const QString& strShareFileID)
    {
        emit signal_DeleteShareFileLocalPath(strShareFileID);
    }
    // iStatusIndex and iStatus are neighbours of the same type, the index first. A call that ends
    // in 2, 1 means status 1 at index 2, and the compiler accepts 1, 2 just as well.
    void SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
    {
        emit signal_SaveFileStatus(strFileID, iStatusIndex, iStatus);
    }
    // nDuration is a QString in spite of its prefix, so a caller with a number converts it first:
    // QString::number(15) gives "15". All six arguments are strings; the two addresses come before
    // the two names, and in each pair the video comes before the picture.
    void SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                              const QString& strVideoName, const QString& strPicName, const QString& nDuration)
    {
        emit signal_SaveVideoMessageInfo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName, nDuration);
    }
    void SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
    {
        emit signal_SaveFileDisplayStatusInfo(strMsgID, strStatus);
    }
    // Saving takes a whole LocalFileData, but deleteLocalFileInfo names its record by path and
    // time together. A caller that means to delete the record later must therefore keep the time
    // as well as the path.
    void saveLocalFileInfo(const LocalFileData& localFileData) { emit signal_saveLocalFileInfo(localFileData); }
    void deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime)
    {
        emit signal_deleteLocalFileInfo(strLocalFilePath, strFileTime);
    }
    void saveResumeFileInfo(const QString& strFileID, const QString& strFilePath)
    {
        emit signal_saveResumeFileInfo(strFileID, strFilePath);
    }
    void deleteResumeFileInfo(const QString& strFileID) { emit signal_deleteResumeFileInfo(strFileID); }
    // Sends the full login record. The requests that follow carry a single value with a user id,
    // such as the photo address, so a caller with one changed value need not fill in a
    // DBLoginData.
    void saveLoginAccount(const DBLoginData& lgData) { emit signal_saveLoginAccount(lgData); }
    // An int, not a bool. A bool passed here becomes 1 for true and 0 for false, and any other
    // number is passed on unchanged.
    void upDateAutoLogin(const QString& strUserID, int nIsAutoLogin)
    {
        emit signal_upDateAutoLogin(strUserID, nIsAutoLogin);
    }
    void upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl)
    {
        emit signal_upDatePhotoUrl(strUserID, strPhotoUrl);
    }
    void delLoginAccount(const QString& account) { emit signal_delLoginAccount(account); }
    void updateLoginPassWord(const QString& strUser, const QString& strPassWord)
    {
        emit signal_updateLoginPassWord(strUser, strPassWord);
    }
    void deleteLoginPassWord(const QString& strUserID) { emit signal_deleteLoginPassWord(strUserID); }

signals:
    // This section declares no result signal. The caller is not told through it when the slot has
    // run or whether the write succeeded, so it must not count on the data being stored when the
    // request method returns.
    void signal_saveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    void signal_saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath);
    void signal_DeleteCloudFileLocalPath(const QString& strCloudFileID);
    void signal_saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath);
    void signal_DeleteShareFileLocalPath(const QString& strShareFileID);
    void signal_SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    void signal_SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                     const QString& strVideoName, const QString& strPicName, const QString& nDuration);
    void signal_SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    void signal_saveLocalFileInfo(const LocalFileData& localFileData);
    void signal_deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime);
    void signal_saveResumeFileInfo(const QString& strFileID, const QString& strFilePath);
    void signal_deleteResumeFileInfo(const QString& strFileID);
    void signal_saveLoginAccount(const DBLoginData& lgData);
    void signal_upDateAutoLogin(const QString& strUserID, int nIsAutoLogin);
    void signal_upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl);
    void signal_delLoginAccount(const QString& account);
    void signal_updateLoginPassWord(const QString& strUser, const QString& strPassWord);
    void signal_deleteLoginPassWord(const QString& strUserID);

public slots:
    void slot_saveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    void slot_saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath);
    void slot_DeleteCloudFileLocalPath(const QString& strCloudFileID);
    void slot_saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath);
    void slot_DeleteShareFileLocalPath(const QString& strShareFileID);
    void slot_SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    void slot_SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                   const QString& strVideoName, const QString& strPicName, const QString& nDuration);
    void slot_SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    void slot_saveLocalFileInfo(const LocalFileData& localFileData);
    void slot_deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime);
    void slot_saveResumeFileInfo(const QString& strFileID, const QString& strFilePath);
    void slot_deleteResumeFileInfo(const QString& strFileID);
    void slot_saveLoginAccount(const DBLoginData& lgData);
    void slot_upDateAutoLogin(const QString& strUserID, int nIsAutoLogin);
    void slot_upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl);
    void slot_delLoginAccount(const QString& account);
    void slot_updateLoginPassWord(const QString& strUser, const QString& strPassWord);
    void slot_deleteLoginPassWord(const QString& strUserID);

    // ---- Rooms, notices and service accounts (RoomRequests.cpp)

public:
    void updateMuc(const QString& jid, const MucData& mucData) { emit signal_updateMuc(jid, mucData); }
    void saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList)
    {
        emit signal_saveMucMember(roomJid, dataList);
    }
    // For one member; for several, batchDeleteMucMember sends the list in one emission. Removing
    // three members takes three requests with this method and one with the other.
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
    // Carries the two texts alone. updateNotice is a second request about a room's notice and
    // takes a NoticeData record instead, so a caller that holds the record uses that one.
    void updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent)
    {
        emit signal_updateMucNotice(strRoomJid, strSubject, strContent);
    }
    void updateMucVersion(const QString& strRoomJid, const QString& strVersion)
    {
        emit signal_updateMucVersion(strRoomJid, strVersion);
    }
    // The state is a QString, not a bool as in the switches further down. It is passed on as it
    // stands, so a caller with a bool has to turn it into the text that the readers of this value
    // expect.
    void updateMucIsExit(const QString& strRoomJid, const QString& strExist)
    {
        emit signal_updateMucIsExit(strRoomJid, strExist);
    }
    void updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath)
    {
        emit signal_updateMucHeadImage(strRoomJid, strHeadPath);
    }
    // Changes the signature of one member in one room. The PY form is supplied by the caller, as
    // nothing here derives it from strMucSign. For many members of a room, updateMuSignatureList
    // needs a single request.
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
    // The sense is opposite to the three switches before it: true here means that the chat is
    // disabled and false that it is allowed, while true in the others means open.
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
    // This request and the next two call the room's key strRoomId, where their neighbours say
    // strRoomJid. Both are QString, so the compiler does not tell a mix-up of the two.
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
    // Answers with signal_searchLocalMucDataByMemberResult.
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

    // strSearhText tells which search the list belongs to. If "ab" and "abc" are sent in turn, a
    // receiver that now waits for "abc" can skip the list that comes with "ab".
    void signal_searchLocalMucDataByMemberResult(const QString& strSearhText, const QList<MucData>& listMucData);
    // Has the same argument as signal_getAllMyLocalMucDataResult, and no flag that tells sorted
    // from unsorted: the signal itself says it. A receiver that asks with both values of bSort has
    // to connect to both signals, and one connected to the wrong one gets no answer.
    void signal_getAllMyLocalMucDataOrderSortResult(const QList<MucData>& listMucData);
    void signal_getAllMyLocalMucDataResult(const QList<MucData>& listMucData);
    // Repeats the room's jid, so that a receiver which has asked for several rooms can match each
    // answer to its room. The members come as a map, one per key and in key order; any other order
    // for display is up to the receiver.
    void signal_getLocalRoomMembersDataResult(const QString& strRoomJid,
                                              const QMap<QString, MucMemberData>& mspMucMemberData);

public slots:
    // The const references of a queued call refer to Qt's own copies, which last until the slot
    // returns. A slot that has to keep an argument for later must copy it.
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
    // The list comes with two versions, the system's and then the user's, both strings. As they
    // travel in the same request as the list, no other request can be handled between the apps and
    // their versions.
    void batchSaveIntelligentAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                     const QString& strSysVersion, const QString& strUserVersion)
    {
        emit signal_batchSaveIntelligentAppList(strRoleId, appDataList, strSysVersion, strUserVersion);
    }
    // Two lists of the same type follow each other: the apps to save, then those to delete.
    // Swapping them compiles and would exchange the two. Either can be empty, for example the
    // second when a new version adds apps and drops none.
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
    // Puts a role id ahead of the arguments of batchSaveAllCenterAppList. Both lists and the
    // version thus belong to one role, and a second role needs a second call.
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
    // Sets the tip of an app within one role. updateApplication takes the app code and the flag
    // with no role, so leaving the role id out means another request, not a default role.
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
    // Puts the tree and its version into one request. With saveWorkBenchMenuTree and
    // saveWorkBenchFunctionVersion, a tree of five nodes would take six requests, and others could
    // be handled in between while just a part of the tree was stored.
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
    // CstSrvQukRplyData is also the type of saveChannelQuickReply. The two sorts of quick reply
    // are kept apart by the request used, for the delete as for the save, so an id saved here goes
    // with deleteQuickReply and not with deleteChannelQuickReply.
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
    // The parameter is called qukRplyData, as in the quick reply requests, but its type is
    // ChatSummaryData: a chat summary goes through here. The same holds for the id in
    // deleteChatSum.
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
    // One request for several versions of an account: strKind says which one is meant. The jid,
    // the kind and the version are all strings, and a mistyped kind is passed on like any other.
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
    // The parameters repeat those of the like-named signal and request method. A changed parameter
    // therefore has to be changed in all three places, or the request no longer fits its slot.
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
    // The value comes first and the session id last, as in the other requests of this section that
    // change one session. That is the reverse of a room request such as updateMucVersion, which
    // begins with the room's jid.
    void updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
    {
        emit signal_updateReplyCountSeq(nMaxSeq, strSessionId);
    }
    // Has the same argument types as updateReplyCountSeq, so mixing up the two compiles. That one
    // passes the highest number, this one the number read: with 9 as the highest and 6 as the last
    // read, each goes in its own request.
    void updateReadSeq(qint64 nReadSeq, const QString& strSessionId)
    {
        emit signal_updateReadSeq(nReadSeq, strSessionId);
    }
    // Those who have not confirmed come first, those who have come second. Both are strings, not
    // lists, and go in one request, so when a jid moves from the first to the second, both sides
    // of the move travel together.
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
    // Queued requests from one thread reach the slots in the order in which they were sent, so
    // saveDingMsg followed by updateReadSeq for the same session is handled in that order. Between
    // two threads the order depends on which of them emits first.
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
