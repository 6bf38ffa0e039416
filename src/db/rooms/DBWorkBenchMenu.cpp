#include "db/rooms/DBWorkBenchMenu.h"

#include "db/DB.h"
#include "db/Keyed.h"
#include "db/VersionColumn.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "workbenchmenutree";
constexpr VersionColumn kMenuVersion{"workbenchfunctionversion", "version", "functionid"};

sql::Fields nodeKeys(const DBMenuTreeData& node, const QString& functionId)
{
    return {{"id", node.id}, {"functionId", functionId}};
}

sql::Fields nodeFields(const DBMenuTreeData& node)
{
    return {{"name", sql::NullOnInsert{node.name}},
            {"parentid", node.parentid},
            {"url", sql::NullOnInsert{node.url}},
            {"isleaf", node.isleaf},
            {"orderindex", node.orderindex}};
}

DBMenuTreeData readNode(const sql::Row& row)
{
    return {row.text(0), row.text(1), row.text(2), row.text(3), row.isNonZero(4), row.integer(5)};
}

} // namespace

bool DBWorkBenchMenu::saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId)
{
    return sql::upsert(DB::getThreadDatabase(), kTable, nodeKeys(data, strFunctionId), nodeFields(data));
}

bool DBWorkBenchMenu::saveWorkBenchFunctionVersion(const QString& strFunctionId, const QString& strVersion)
{
    if (strFunctionId.isEmpty())
        return false;
    sql::Transaction transaction(DB::getThreadDatabase());
    return kMenuVersion.save(transaction, strFunctionId, strVersion) && transaction.commit();
}

bool DBWorkBenchMenu::saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata,
                                                      const QString& strFunctionId, const QString& strVersion)
{
    sql::Transaction batch(DB::getThreadDatabase());
    if (!sql::run(batch, "DELETE FROM workbenchmenutree WHERE functionId = ?", strFunctionId))
        return false;

    sql::Insert insert(batch, kTable);
    for (const DBMenuTreeData& node : listDBdata) {
        if (!insert(nodeKeys(node, strFunctionId) + nodeFields(node)))
            return false;
    }
    return kMenuVersion.save(batch, strFunctionId, strVersion) && batch.commit();
}

QMap<QString, QString> DBWorkBenchMenu::getAllWorkBenchFunctionVersion()
{
    QMap<QString, QString> versions;
    const auto add = [&](const sql::Row& row) { versions.insert(row.text(0), row.text(1)); };
    sql::forEach(DB::getDatabase(), add, "SELECT functionid, version FROM workbenchfunctionversion");
    return versions;
}

QMap<QString, DBMenuTreeData> DBWorkBenchMenu::getWorkBenchMenuTree(const QString& strParentId,
                                                                    const QString& strFunctionId)
{
    if (strFunctionId.isEmpty())
        return {};
    constexpr char kSelectChildren[] = "SELECT id, name, parentid, url, isleaf, orderindex FROM workbenchmenutree "
                                       "WHERE parentid = ? AND functionId = ?";
    return keyedBy(&DBMenuTreeData::id,
                   sql::rows(DB::getDatabase(), readNode, kSelectChildren, strParentId, strFunctionId));
}
