#pragma once

#include "records/GroupData.h"

#include <QObject>

/// The groups of the roster in basicInfo.db, in two kinds, each with a version for every account. A write answers
/// whether it ran; nothing is logged.
class DBGroup : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // ---- The groups of the user's own friends

    /// Renames the group, or inserts it.
    static bool saveGroup(const CRosterInfoData& groupData);
    /// Stores nothing for an unknown id.
    static bool updateGroup(const QString& strGroupId, const QString& strGroupName);
    /// The group's contacts keep its id.
    static bool delGroupById(const QString& strGroupId);
    /// All but the group "-1".
    static QList<GroupData> getAllGroup();
    static void saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    /// "-1" until one is saved.
    static QString getGroupFriendVersion(const QString& strMyJid);

    // ---- The same for the groups of outside contacts

    static bool saveOutsideFriendGroup(const CRosterInfoData& groupData);
    static bool updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName);
    static bool delOutsideFriendGroupById(const QString& strGroupId);
    /// All of them, "-1" too.
    static QList<GroupData> getAllOutsideFriendGroup();
    static void saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion);
    static QString getOutsideGroupFriendVersion(const QString& strMyJid);
};
