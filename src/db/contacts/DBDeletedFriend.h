#pragma once

#include "records/FriendData.h"

#include <QMap>

/// The ids of the friends whom the user has removed, in basicInfo.db.
class DBDeletedFriend
{
public:
    /// Only inserts: false for an id that is stored.
    static bool saveDeletedFriend(const QString& jid);
    /// True also for an id that is not stored. The own id is not used.
    static bool deleteFromTable(const QString& myjid, const QString& frdjid);

    /// By id, with the names, numbers and picture that the roster still has for them.
    static QMap<QString, FriendData> getDeletedFriendList();
    static int getDeletedFriendCount();
};
