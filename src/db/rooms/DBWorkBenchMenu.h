#pragma once

#include "records/WorkBenchData.h"

#include <QList>
#include <QMap>

/// The menu tree of each work-bench function, and its version: workbenchmenutree and workbenchfunctionversion of
/// basicInfo.db. A failed statement is not logged.
class DBWorkBenchMenu
{
public:
    /// Adds or updates one node.
    static bool saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId);
    /// Refuses an empty function id, as the other two saves do not.
    static bool saveWorkBenchFunctionVersion(const QString& strFunctionId, const QString& strVersion);
    /// Replaces the function's whole tree and its version, or changes nothing. A list that repeats an id fails.
    static bool saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata, const QString& strFunctionId,
                                                const QString& strVersion);

    /// The versions by function id.
    static QMap<QString, QString> getAllWorkBenchFunctionVersion();
    /// The children of a node by their ids, not by orderindex. An empty parent id gives the roots, and an empty
    /// function id nothing.
    static QMap<QString, DBMenuTreeData> getWorkBenchMenuTree(const QString& strParentId, const QString& strFunctionId);
    /// Always empty: the stored format does not record which nodes belong to a role.
    static QMap<QString, DBMenuTreeData> getWorkBenchMenuTreeByRole(const QString& /*strRoleId*/) { return {}; }
};
