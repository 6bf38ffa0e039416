#include "context/Forwarding.h"
#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/MucData.h"
#include "records/SessionData.h"

QMap<QString, FriendData> CommonFun::getFriendMap1()
{
    return callContext(&GlobalData::getFriendMap1);
}

QMap<QString, FriendData> CommonFun::getFriendMap2()
{
    return callContext(&GlobalData::getFriendMap2);
}

QMap<QString, FriendData> CommonFun::getFriendMap3()
{
    return callContext(&GlobalData::getFriendMap3);
}

void CommonFun::setFriendMap1(const QMap<QString, FriendData>& map)
{
    callContext(&GlobalData::setFriendMap1, map);
}

void CommonFun::setFriendMap3(const QMap<QString, FriendData>& map)
{
    callContext(&GlobalData::setFriendMap3, map);
}

QMap<QString, FriendData> CommonFun::getFriendsByIds(const QStringList& ids)
{
    return callContext(&GlobalData::getFriendsByIds, ids);
}

void CommonFun::putFriend(const QString& id, const FriendData& contact)
{
    callContext(&GlobalData::putFriend, id, contact);
}

void CommonFun::updateFriend(const QString& id, const FriendData& contact)
{
    callContext(&GlobalData::updateFriend, id, contact);
}

void CommonFun::putFriendInMap2(const QString& id, const FriendData& contact)
{
    callContext(&GlobalData::putFriendInMap2, id, contact);
}

void CommonFun::updateFriendInMap2(const QString& id, const FriendData& contact)
{
    callContext(&GlobalData::updateFriendInMap2, id, contact);
}

void CommonFun::removeFriend(const QString& id)
{
    callContext(&GlobalData::removeFriend, id);
}

QMap<QString, MucData> CommonFun::getRoomMap()
{
    return callContext(&GlobalData::getRoomMap);
}

QMap<QString, MucData> CommonFun::getRoomsByIds(const QStringList& ids)
{
    return callContext(&GlobalData::getRoomsByIds, ids);
}

void CommonFun::mergeRooms(const QMap<QString, MucData>& rooms)
{
    callContext(&GlobalData::mergeRooms, rooms);
}

void CommonFun::markRoomGone(const QString& id)
{
    callContext(&GlobalData::markRoomGone, id);
}

QMap<QString, CServiceNumData> CommonFun::getServiceAccountMap()
{
    return callContext(&GlobalData::getServiceAccountMap);
}

QMap<QString, CServiceNumData> CommonFun::getServiceAccountsByIds(const QStringList& ids)
{
    return callContext(&GlobalData::getServiceAccountsByIds, ids);
}

void CommonFun::mergeServiceAccounts(const QMap<QString, CServiceNumData>& accounts)
{
    callContext(&GlobalData::mergeServiceAccounts, accounts);
}

void CommonFun::removeServiceAccount(const QString& id)
{
    callContext(&GlobalData::removeServiceAccount, id);
}

QMap<QString, SessionSettingData> CommonFun::getSessionSettings()
{
    return callContext(&GlobalData::getSessionSettings);
}

void CommonFun::setSessionSettings(const QMap<QString, SessionSettingData>& map)
{
    callContext(&GlobalData::setSessionSettings, map);
}

ColorEntry CommonFun::getColorEntry(const QString& key)
{
    return callContext(&GlobalData::getColorEntry, key);
}

QMap<QString, ColorEntry> CommonFun::getColorEntriesByKeys(const QStringList& keys)
{
    return callContext(&GlobalData::getColorEntriesByKeys, keys);
}

void CommonFun::setColorEntryMap(const QMap<QString, ColorEntry>& map)
{
    callContext(&GlobalData::setColorEntryMap, map);
}

void CommonFun::clearColorEntryMap()
{
    callContext(&GlobalData::clearColorEntryMap);
}
