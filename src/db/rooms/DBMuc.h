#pragma once

#include "records/MucData.h"
#include "records/MucMemberData.h"

#include <QList>
#include <QMap>

/// Group-chat rooms and their members: mucrecord, mucmembers and mucroomidversion of basicInfo.db.
///
/// A room is local until it is marked exited; its row is never deleted. Members are kept whether or not their room
/// has a row. Writers use the calling thread's pooled connection, and so do readers given bThreadConnection. A reader
/// whose statement fails answers as for no rows. In the searches "%" and "_" are wildcards.
class DBMuc
{
public:
    // Saving rooms (DBMuc.cpp)

    /// Saves the room and makes it local, even after an exit. The account's jid, ownerJid and version are stored only
    /// with a new room, and isAutoRelease never. A room without a manager gets its owner as manager.
    static bool updateMuc(const QString& jid, const MucData& mucData);

    // For a room without a row these change nothing, and succeed.
    static bool updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify);
    static bool updateMucManager(const QString& strRoomJid, const QString& strManagerJid);
    static bool updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent);
    static void updateMucVersion(const QString& strRoomJid, const QString& strVersion);
    /// Despite the name it stores whether the room exists: "F" marks it exited, "T" local.
    static void updateMucIsExit(const QString& strRoomJid, const QString& strExist);
    static bool updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath);
    static bool updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen);
    static bool updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen);
    static bool updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen);
    static bool updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable);
    static bool updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList);
    static bool updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable);
    static bool updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen);
    static void updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers);
    static bool updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks,
                                  const QString& strRoomRemarksPY);

    /// Saves the version of an account's list of room ids.
    static void saveRoomIdVersion(const QString& strMyJid, const QString& strVersion);

    // Reading rooms (DBMuc.cpp). A room stored without a picture reads with the default one.

    /// The local rooms, by the pinyin of their names when bSort is set.
    static QList<MucData> getAllMyLocalMucData(bool bThreadConnection, bool bSort);
    /// A default record, with an empty roomJid, for an unknown or exited room.
    static MucData getMucData(const QString& strRoomJid);
    /// Exited rooms too.
    static QMap<QString, MucData> getMucDataByJids(const QStringList& listRoomJid);
    /// The local rooms whose name or remark, or the pinyin of either, holds the text.
    static QList<MucData> searchLocalMucData(const QString& strText);
    /// The local rooms with an employee whose name in the roster holds the text; searchNickname names one of them.
    /// Leaves roomnumber and isnumsearchable unset.
    static QList<MucData> searchLocalMucDataByMember(const QString& strText, bool bThreadConnection);

    /// The rooms that the account has exited, with only roomJid, roomName, headImage and namePY set.
    static QMap<QString, MucData> getExitMucData(const QString& jid);
    static QStringList getExitRoomJids(const QString& jid);
    /// Exited rooms too.
    static QStringList getLocalRoomJids();
    static bool isExitRoom(const QString& strRoomJid);
    /// Whether any member of the room is stored; the room's own row does not count. A failure is logged.
    static bool isExistRoom(const QString& roomJid);

    /// "-1" for an unknown room.
    static QString getMucVersion(const QString& strRoomJid);
    static QStringList getSubOwners(const QString& strRoomJid);
    /// "0" before the first save.
    static QString getRoomIdVersion(const QString& strMyJid);

    // Members (DBMucMembers.cpp). Only their signatures are stored; the rest is read from the roster.

    /// Adds or updates the members in one transaction. One that fails does not keep the others from being saved.
    static void saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList);
    /// Adds the member if need be.
    static void updateMuSignature(const QString& strRoomJid, const QString& strFriendJid, const QString& strMucSign,
                                  const QString& strMucSignPY);
    /// The same for each key of the map, as a batch like saveMucMember.
    static void updateMuSignatureList(const QString& roomJid,
                                      const QMap<QString, MucMemberSignatureData>& updateSignatureMap);

    static void deleteMucMember(const QString& roomJid, const QString& memberJid);
    static void batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid);
    /// Deletes the members only: the room stays.
    static void deleteMuc(const QString& roomJid);

    /// The members by their ids. One who is not in the roster reads with empty texts, 0 and false.
    static QMap<QString, MucMemberData> getRoomMemberByJid(const QString& roomJid, bool bThreadConnection);
    /// Looks in names, signatures, their pinyin, the account number and the mobile number.
    static QMap<QString, MucMemberData> searchRoomMember(const QString& roomJid, const QString& strText);
    static QStringList getRoomMemberJids(const QString& roomJid);
    static QStringList getMucMemberJids(const QString& roomJid) { return getRoomMemberJids(roomJid); }
    /// The number of members other than the given one.
    static int getRoomMemberCount(const QString& roomJid, const QString& memberJid);
    static QString getMuSignature(const QString& roomJid, const QString& memberJid);
    static bool isExistMucMember(const QString& roomJid, const QString& memberJid);
};
