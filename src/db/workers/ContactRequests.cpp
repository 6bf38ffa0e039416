#include "db/contacts/DBBlackList.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBDeletedFriend.h"
#include "db/contacts/DBGroup.h"
#include "db/contacts/DBLastTime.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_batchSaveFriendInfoList(const QList<FriendData>& listFrddata)
{
    locked(&DBLocalFriend::batchSaveFriendInfoList, listFrddata);
}

void BasicInfoDBOperateThread::slot_delFriendInfoByJid(const QString& myjid, const QString& frdjid, bool bInnerFriend)
{
    locked(&DBLocalFriend::delFriendInfoByJid, myjid, frdjid, bInnerFriend);
}

void BasicInfoDBOperateThread::slot_updateFriendMysetName(const QString& strJid, const QString& strMysetName,
                                                          const QString& strMysetNamePY)
{
    locked(&DBLocalFriend::updateFriendMysetName, strJid, strMysetName, strMysetNamePY);
}

void BasicInfoDBOperateThread::slot_updateFriendPhotoName(const QString& strJid, const QString& strPhotoName)
{
    locked(&DBLocalFriend::updateFriendPhotoName, strJid, strPhotoName);
}

void BasicInfoDBOperateThread::slot_updateFriendFirstNamePY(const QMap<QString, QString>& mapData)
{
    locked(&DBLocalFriend::updateFriendFirstNamePY, mapData);
}

void BasicInfoDBOperateThread::slot_saveGroup(const CRosterInfoData& groupData)
{
    locked(&DBGroup::saveGroup, groupData);
}

void BasicInfoDBOperateThread::slot_delGroupById(const QString& strGroupId)
{
    locked(&DBGroup::delGroupById, strGroupId);
}

void BasicInfoDBOperateThread::slot_updateGroup(const QString& strGroupId, const QString& strGroupName)
{
    locked(&DBGroup::updateGroup, strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::slot_saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
{
    locked(&DBGroup::saveGroupFriendVersion, strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_saveOutsideFriendGroup(const CRosterInfoData& groupData)
{
    locked(&DBGroup::saveOutsideFriendGroup, groupData);
}

void BasicInfoDBOperateThread::slot_delOutsideFriendGroupById(const QString& strGroupId)
{
    locked(&DBGroup::delOutsideFriendGroupById, strGroupId);
}

void BasicInfoDBOperateThread::slot_updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName)
{
    locked(&DBGroup::updateOutsideFriendGroup, strGroupId, strGroupName);
}

void BasicInfoDBOperateThread::slot_saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
{
    locked(&DBGroup::saveOutsideGroupFriendVersion, strMyJid, strVersion);
}

void BasicInfoDBOperateThread::slot_getGroupVersionInfo(const QString& strMyJid)
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_getGroupVersionInfoResult, DBGroup::getAllGroup(),
                      DBGroup::getAllOutsideFriendGroup(), DBGroup::getGroupFriendVersion(strMyJid).toInt(),
                      DBGroup::getOutsideGroupFriendVersion(strMyJid).toInt());
    });
}

void BasicInfoDBOperateThread::slot_updateLatestSessionSettingTime(const QString& strLatestTime)
{
    locked(&DBLastTime::updateLatestSessionSettingTime, strLatestTime);
}

void BasicInfoDBOperateThread::slot_updateLatestGroupTime(const QString& strLatestTime)
{
    locked(&DBLastTime::updateLatestGroupTime, strLatestTime);
}

void BasicInfoDBOperateThread::slot_saveMyFavRoomsVersion(qint64 nVersion)
{
    locked(&DBLastTime::saveMyFavRoomsVersion, nVersion);
}

void BasicInfoDBOperateThread::slot_saveMyBlackListVersion(qint64 nVersion)
{
    locked(&DBLastTime::saveMyBlackListVersion, nVersion);
}

void BasicInfoDBOperateThread::slot_saveBatchBlackList(const QList<FriendData>& datalist)
{
    locked(&DBBlackList::saveBatchBlackList, datalist);
}

void BasicInfoDBOperateThread::slot_deleteBlackListById(const QStringList& strlistUids)
{
    locked(&DBBlackList::deleteBlackListById, strlistUids);
}

void BasicInfoDBOperateThread::slot_updateTimeAndJids(const QString& strMyJid, const QString& strLastTime,
                                                      const QString& strConcernedJids)
{
    locked(&DBConcernJidList::updateTimeAndJids, strMyJid, strLastTime, strConcernedJids);
}

void BasicInfoDBOperateThread::slot_saveDeletedFriend(const QString& jid)
{
    locked(&DBDeletedFriend::saveDeletedFriend, jid);
}

void BasicInfoDBOperateThread::slot_deleteFromTable(const QString& myjid, const QString& frdjid)
{
    locked(&DBDeletedFriend::deleteFromTable, myjid, frdjid);
}

void BasicInfoDBOperateThread::slot_updateEmoVersion(int nType, const QString& strVersion)
{
    constexpr int kCloudImages = 0;
    locked(nType == kCloudImages ? &DBCloudImg::updateCloudImgVersion : &DBCloudImg::updatePromotionImgVersion,
           strVersion);
}
