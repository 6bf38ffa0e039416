#include "db/rooms/DBMuc.h"
#include "db/rooms/DBRoomNotice.h"
#include "db/rooms/DBServiceNumber.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_updateMuc(const QString& jid, const MucData& mucData)
{
    locked(&DBMuc::updateMuc, jid, mucData);
}

void BasicInfoDBOperateThread::slot_saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList)
{
    locked(&DBMuc::saveMucMember, roomJid, dataList);
}

void BasicInfoDBOperateThread::slot_deleteMucMember(const QString& roomJid, const QString& memberJid)
{
    locked(&DBMuc::deleteMucMember, roomJid, memberJid);
}

void BasicInfoDBOperateThread::slot_batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid)
{
    locked(&DBMuc::batchDeleteMucMember, roomJid, listMemberJid);
}

void BasicInfoDBOperateThread::slot_deleteMuc(const QString& roomJid)
{
    locked(&DBMuc::deleteMuc, roomJid);
}

void BasicInfoDBOperateThread::slot_updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify)
{
    locked(&DBMuc::updateMucClassify, strRoomJid, classify);
}

void BasicInfoDBOperateThread::slot_updateMucManager(const QString& strRoomJid, const QString& strManagerJid)
{
    locked(&DBMuc::updateMucManager, strRoomJid, strManagerJid);
}

void BasicInfoDBOperateThread::slot_updateMucNotice(const QString& strRoomJid, const QString& strSubject,
                                                    const QString& strContent)
{
    locked(&DBMuc::updateMucNotice, strRoomJid, strSubject, strContent);
}

void BasicInfoDBOperateThread::slot_updateMucVersion(const QString& strRoomJid, const QString& strVersion)
{
    locked(&DBMuc::updateMucVersion, strRoomJid, strVersion);
}

void BasicInfoDBOperateThread::slot_updateMucIsExit(const QString& strRoomJid, const QString& strExist)
{
    locked(&DBMuc::updateMucIsExit, strRoomJid, strExist);
}

void BasicInfoDBOperateThread::slot_updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath)
{
    locked(&DBMuc::updateMucHeadImage, strRoomJid, strHeadPath);
}

void BasicInfoDBOperateThread::slot_updateMuSignature(const QString& strRoomJid, const QString& strFriendJid,
                                                      const QString& strMucSign, const QString& strMucSignPY)
{
    locked(&DBMuc::updateMuSignature, strRoomJid, strFriendJid, strMucSign, strMucSignPY);
}

void BasicInfoDBOperateThread::slot_updateMuSignatureList(
    const QString& roomJid, const QMap<QString, MucMemberSignatureData>& updateSignatureMap)
{
    locked(&DBMuc::updateMuSignatureList, roomJid, updateSignatureMap);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen)
{
    locked(&DBMuc::updateMucIsOpenBarCode, strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen)
{
    locked(&DBMuc::updateMucIsOpenJoinValidate, strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen)
{
    locked(&DBMuc::updateMucIsOpenWaterMark, strRoomJid, bOpen);
}

void BasicInfoDBOperateThread::slot_updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable)
{
    locked(&DBMuc::updateMucIsChatDisable, strRoomJid, bChatDisable);
}

void BasicInfoDBOperateThread::slot_updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList)
{
    locked(&DBMuc::updateSubOwners, strRoomJid, subOwnerList);
}

void BasicInfoDBOperateThread::slot_saveRoomIdVersion(const QString& strMyJid, const QString& strVersion)
{
    locked(&DBMuc::saveRoomIdVersion, strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable)
{
    locked(&DBMuc::updateRoomNumberEnableSearch, strRoomId, bSearchEnable);
}

void BasicInfoDBOperateThread::slot_updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen)
{
    locked(&DBMuc::updateRoomOwnerAtAll, strRoomId, bOpen);
}

void BasicInfoDBOperateThread::slot_updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers)
{
    locked(&DBMuc::updateLargRoomType, strRoomId, nRoomType, nMaxUsers);
}

void BasicInfoDBOperateThread::slot_updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks,
                                                      const QString& strRoomRemarksPY)
{
    locked(&DBMuc::updateRoomRemarks, strRoomJid, strRoomRemarks, strRoomRemarksPY);
}

void BasicInfoDBOperateThread::slot_searchLocalMucDataByMember(const QString& strText)
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_searchLocalMucDataByMemberResult, strText,
                      DBMuc::searchLocalMucDataByMember(strText, /*bThreadConnection*/ true));
    });
}

void BasicInfoDBOperateThread::slot_getAllMyLocalMucData(bool bSort)
{
    answered([&] {
        return answer(bSort ? &BasicInfoDBOperateThread::signal_getAllMyLocalMucDataOrderSortResult
                            : &BasicInfoDBOperateThread::signal_getAllMyLocalMucDataResult,
                      DBMuc::getAllMyLocalMucData(/*bThreadConnection*/ true, bSort));
    });
}

void BasicInfoDBOperateThread::slot_getRoomMemberByJid(const QString& roomJid)
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_getLocalRoomMembersDataResult, roomJid,
                      DBMuc::getRoomMemberByJid(roomJid, /*bThreadConnection*/ true));
    });
}

void BasicInfoDBOperateThread::slot_updateNotice(const QString& strRoomJid, const NoticeData& noticedata)
{
    locked(&DBRoomNotice::updateNotice, strRoomJid, noticedata);
}

void BasicInfoDBOperateThread::slot_saveSericeNum(const DBServiceData& serviceData)
{
    locked(&DBServiceNumber::saveSericeNum, serviceData);
}

void BasicInfoDBOperateThread::slot_delSericeNum(const QStringList& listServiceCode)
{
    locked(&DBServiceNumber::delSericeNum, listServiceCode);
}

void BasicInfoDBOperateThread::slot_saveServiceVersion(const QString& strMyJid, const QString& strVersion)
{
    locked(&DBServiceNumber::saveServiceVersion, strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_saveLocalServiceNumberData(const DBServiceData& serviceData)
{
    locked(&DBServiceNumber::saveLocalServiceNumberData, serviceData);
}
