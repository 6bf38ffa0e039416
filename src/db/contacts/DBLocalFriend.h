#pragma once

#include "records/FriendData.h"

#include <QMap>
#include <QStringList>

/// The roster in basicInfo.db: a row for each known contact, friend or not. A write answers whether it ran, also when
/// the id has no row; nothing is logged.
class DBLocalFriend
{
public:
    /// Updates or inserts each contact, in one transaction; one that fails is skipped. The signature is stored without
    /// backslash-n, and isAdmin as the text "true" or "false".
    static void batchSaveFriendInfoList(const QList<FriendData>& listFrddata);
    /// Only clears ismyfriend, or else isoutsidefriend: the row stays. The own id is not used.
    static bool delFriendInfoByJid(const QString& myjid, const QString& frdjid, bool bInnerFriend);
    static bool updateFriendMysetName(const QString& strJid, const QString& strMysetName,
                                      const QString& strMysetNamePY);
    static bool updateFriendPhotoName(const QString& strJid, const QString& strPhotoName);
    /// Stores the initials of each contact's name, given by contact id.
    static void updateFriendFirstNamePY(const QMap<QString, QString>& mapData);

    /// The contact with the names of its two groups; a default record when there is none.
    static FriendData getFriendInfoByJid(const QString& jid);

    // These three put the built-in service contact into the group "service", whichever it is stored in.

    /// Friends and outside friends, but for those in the group "-1".
    static QList<FriendData> getAllFriendInfo();
    /// Those of them whose names, pinyin, account or phone numbers hold the key, by id. "%" and "_" are wildcards.
    static QMap<QString, FriendData> searchFriendInfo(const QString& key);
    /// Any contacts, friends or not.
    static QList<FriendData> getFriendInfoByJids(const QStringList& jids);

    /// The versions are -1 for an id without a row.
    static int getFriendFullVersion(const QString& jid);
    static int getFriendSamllVersion(const QString& jid);
    /// Whether the id has a row, friend or not. The empty id never counts.
    static bool isExistFriend(const QString& jid);
    /// Whether a contact has a nickname but no initials.
    static bool hasFriendWithoutFirstNamePY();
};
