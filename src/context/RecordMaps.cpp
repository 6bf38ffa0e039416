#include "context/RecordMaps.h"

#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/MucData.h"
#include "records/SessionData.h"

namespace {

template <typename Record>
Record storedOrDefault(const QMap<QString, Record>& map, const QString& id)
{
    return map.value(id);
}

ColorEntry storedOrDefault(const QMap<QString, ColorEntry>& map, const QString& key)
{
    ColorEntry missing;
    missing.name = key;
    return map.value(key, missing);
}

template <typename Record>
QMap<QString, Record> subMap(const QMap<QString, Record>& map, const QStringList& ids)
{
    QMap<QString, Record> found;
    for (const QString& id : ids) {
        if (!id.isEmpty())
            found.insert(id, storedOrDefault(map, id));
    }
    return found;
}

template <typename Record>
void merge(QMap<QString, Record>& map, const QMap<QString, Record>& records)
{
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (!record.key().isEmpty())
            map.insert(record.key(), *record);
    }
}

void replaceIfPresent(QMap<QString, FriendData>& map, const QString& id, const FriendData& contact)
{
    if (map.contains(id))
        map[id] = contact;
}

} // namespace

RecordMaps::RecordMaps() = default;
RecordMaps::~RecordMaps() = default;

QMap<QString, FriendData> RecordMaps::getFriendMap1() const
{
    return m_friendMap1;
}

void RecordMaps::setFriendMap1(const QMap<QString, FriendData>& map)
{
    m_friendMap1 = map;
}

QMap<QString, FriendData> RecordMaps::getFriendsByIds(const QStringList& ids) const
{
    return subMap(m_friendMap1, ids);
}

QMap<QString, FriendData> RecordMaps::getFriendMap2() const
{
    return m_friendMap2;
}

void RecordMaps::putFriendInMap2(const QString& id, const FriendData& contact)
{
    m_friendMap2[id] = contact;
}

void RecordMaps::updateFriendInMap2(const QString& id, const FriendData& contact)
{
    replaceIfPresent(m_friendMap2, id, contact);
}

QMap<QString, FriendData> RecordMaps::getFriendMap3() const
{
    return m_friendMap3;
}

void RecordMaps::setFriendMap3(const QMap<QString, FriendData>& map)
{
    m_friendMap3 = map;
}

void RecordMaps::putFriend(const QString& id, const FriendData& contact)
{
    m_friendMap3[id] = contact;
}

void RecordMaps::updateFriend(const QString& id, const FriendData& contact)
{
    replaceIfPresent(m_friendMap3, id, contact);
}

void RecordMaps::removeFriend(const QString& id)
{
    if (id.isEmpty())
        m_friendMap3.clear();
    else
        m_friendMap3.remove(id);
}

QMap<QString, MucData> RecordMaps::getRoomMap() const
{
    return m_roomMap;
}

MucData RecordMaps::getRoom(const QString& id) const
{
    return m_roomMap.value(id);
}

QMap<QString, MucData> RecordMaps::getRoomsByIds(const QStringList& ids) const
{
    return subMap(m_roomMap, ids);
}

void RecordMaps::mergeRooms(const QMap<QString, MucData>& rooms)
{
    merge(m_roomMap, rooms);
}

void RecordMaps::markRoomGone(const QString& id)
{
    if (const auto room = m_roomMap.find(id); room != m_roomMap.end())
        room->localFlag1 = room->localFlag5 = false;
}

QMap<QString, CServiceNumData> RecordMaps::getServiceAccountMap() const
{
    return m_serviceAccountMap;
}

QMap<QString, CServiceNumData> RecordMaps::getServiceAccountsByIds(const QStringList& ids) const
{
    return subMap(m_serviceAccountMap, ids);
}

void RecordMaps::mergeServiceAccounts(const QMap<QString, CServiceNumData>& accounts)
{
    merge(m_serviceAccountMap, accounts);
}

void RecordMaps::removeServiceAccount(const QString& id)
{
    m_serviceAccountMap.remove(id);
}

QMap<QString, SessionSettingData> RecordMaps::getSessionSettings() const
{
    return m_sessionSettings;
}

void RecordMaps::setSessionSettings(const QMap<QString, SessionSettingData>& map)
{
    m_sessionSettings = map;
}

ColorEntry RecordMaps::getColorEntry(const QString& key) const
{
    const QMutexLocker lock(&m_colorMutex);
    return storedOrDefault(m_colorEntryMap, key);
}

QMap<QString, ColorEntry> RecordMaps::getColorEntriesByKeys(const QStringList& keys) const
{
    const QMutexLocker lock(&m_colorMutex);
    return subMap(m_colorEntryMap, keys);
}

void RecordMaps::setColorEntryMap(const QMap<QString, ColorEntry>& map)
{
    const QMutexLocker lock(&m_colorMutex);
    m_colorEntryMap = map;
}

void RecordMaps::clearColorEntryMap()
{
    setColorEntryMap({});
}
