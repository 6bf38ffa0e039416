#pragma once

#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/MucData.h"
#include "records/SessionData.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

/// The part of the context that keeps records in memory, by id. Only the colour entries are guarded by a lock.
///
/// A query by ids answers a default record for an id that is not stored, and a merge inserts or replaces. Both skip the
/// empty id.
class RecordMaps
{
public:
    RecordMaps();
    ~RecordMaps();

    // Contacts, in three maps
    QMap<QString, FriendData> getFriendMap1() const;
    void setFriendMap1(const QMap<QString, FriendData>& map);
    /// From the first map.
    QMap<QString, FriendData> getFriendsByIds(const QStringList& ids) const;

    QMap<QString, FriendData> getFriendMap2() const;
    void putFriendInMap2(const QString& id, const FriendData& contact);
    void updateFriendInMap2(const QString& id, const FriendData& contact);

    QMap<QString, FriendData> getFriendMap3() const;
    void setFriendMap3(const QMap<QString, FriendData>& map);
    /// Inserts into the third map, or replaces.
    void putFriend(const QString& id, const FriendData& contact);
    /// Only replaces.
    void updateFriend(const QString& id, const FriendData& contact);
    /// The empty id empties the whole third map.
    void removeFriend(const QString& id);

    // Rooms
    QMap<QString, MucData> getRoomMap() const;
    MucData getRoom(const QString& id) const;
    QMap<QString, MucData> getRoomsByIds(const QStringList& ids) const;
    void mergeRooms(const QMap<QString, MucData>& rooms);
    /// Clears localFlag1 and localFlag5 of a stored room.
    void markRoomGone(const QString& id);

    // Service accounts
    QMap<QString, CServiceNumData> getServiceAccountMap() const;
    QMap<QString, CServiceNumData> getServiceAccountsByIds(const QStringList& ids) const;
    void mergeServiceAccounts(const QMap<QString, CServiceNumData>& accounts);
    void removeServiceAccount(const QString& id);

    // Sessions
    QMap<QString, SessionSettingData> getSessionSettings() const;
    void setSessionSettings(const QMap<QString, SessionSettingData>& map);

    // Colour entries, for any thread. One that is not stored is a default entry, named by its key.
    ColorEntry getColorEntry(const QString& key) const;
    QMap<QString, ColorEntry> getColorEntriesByKeys(const QStringList& keys) const;
    void setColorEntryMap(const QMap<QString, ColorEntry>& map);
    void clearColorEntryMap();

private:
    QMap<QString, FriendData> m_friendMap1;
    QMap<QString, FriendData> m_friendMap2;
    QMap<QString, FriendData> m_friendMap3;
    QMap<QString, MucData> m_roomMap;
    QMap<QString, CServiceNumData> m_serviceAccountMap;
    QMap<QString, SessionSettingData> m_sessionSettings;

    mutable QMutex m_colorMutex;
    QMap<QString, ColorEntry> m_colorEntryMap;
};
