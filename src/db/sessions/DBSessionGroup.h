#pragma once

#include "records/CSessionGroupData.h"

#include <QMap>

/// The user's groups of sessions, in sessionManager.db. A session is in one group at most. A write answers whether it
/// ran, and false for an empty id or name.
class DBSessionGroup
{
public:
    /// A group that exists stays as it is, and the answer is true.
    static bool saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop, qint64 iIconType);
    /// False for a group that does not exist.
    static bool resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName);
    static bool updateSessionGroupTop(const QString& strGroupId, bool bIsTop);
    static bool updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType);
    /// Its sessions are then in no group.
    static bool deleteSessionGroupById(const QString& strGroupId);

    /// Takes the session out of any other group.
    static bool addSessionToGroup(const QString& strSessionJid, const QString& strGroupId);
    static void addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList);
    /// Leaves alone a session that is in no group. An empty target takes the session out of its group.
    static bool moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId);
    /// Takes each session out of whatever group holds it: the group id only has to be given.
    static bool deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList);

    /// By group id.
    static QMap<QString, CSessionGroupData> getAllSessionGroup();
    static QStringList getSessionsByGroupId(const QString& strGroupId);
    static bool hasSessionGroupData();
};
