/*
 * Keeps groups in sessiongroups and membership in sessionsinsidegroup, which is written with
 * sessionJid as its key, so putting a session into a second group overwrites its row instead of
 * adding one. Writes go through getThreadDatabase and the public reads through getDatabase.
 * Loading the groups reads sessiongroups and, for each row, fetches the members with a query of
 * their own. Deleting a group has to clear both tables, which is why it runs in a transaction.
 */
#include "db/sessions/DBSessionGroup.h"

#include "db/SessionDBManager.h"
#include "db/sql/Sql.h"
#include "records/MucData.h"

namespace {

// The DELETE and SELECT texts below spell this table name out again, so a change here must be made
// there too.
constexpr char kMembers[] = "sessionsinsidegroup";

// Sets one column of one group. The result counts as a success even when no row has the id; a
// caller that must tell the difference looks at changedRows().
sql::Result updateGroup(const QString& groupId, const sql::Field& field)
{
    return sql::update(SessionDBManager::getThreadDatabase(), "sessiongroups", {{"sessionGroupId", groupId}}, {field});
}

// Takes a copy because removeAll changes the list in place. Qt compares a null and an empty string
// as equal, so both kinds go: "a", "", "b" becomes "a", "b". Duplicates stay.
QStringList withoutEmpty(QStringList ids)
{
    ids.removeAll(QString());
    return ids;
}

// Reads by position, in the column order of the SELECT in getAllSessionGroup. The member list
// takes a further query, so loading 20 groups with ids runs 21 statements.
CSessionGroupData readGroup(const sql::Row& row)
{
    CSessionGroupData group;
    group.sessionGroupId = row.text(0);
    group.setName(row.text(1));
    group.isTop = MucData::flagFromText(row.text(2));
    group.IconType = row.integer64(3);
    group.sessionJidList = DBSessionGroup::getSessionsByGroupId(group.sessionGroupId);
    return group;
}

} // namespace

bool DBSessionGroup::saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop,
                                      qint64 iIconType)
{
    if (strGroupId.isEmpty() || strGroupName.isEmpty())
        return false;
    // The list of fields to update is empty and the rest are for an insert only. Saving an
    // existing id under another name thus changes nothing.
    return sql::upsert(
        SessionDBManager::getThreadDatabase(), "sessiongroups", {{"sessionGroupId", strGroupId}}, {},
        /*insertOnly*/
        {{"sessionGroupName", strGroupName}, {"isTop", MucData::flagToText(bIsTop)}, {"IconType", iIconType}});
}

bool DBSessionGroup::resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName)
{
    if (strGroupId.isEmpty() || strGroupNewName.isEmpty())
        return false;
    // SQLite counts a matched row as changed even when the value stays the same, so renaming a
    // group to its present name still gives true.
    return updateGroup(strGroupId, {"sessionGroupName", strGroupNewName}).changedRows() > 0;
}

bool DBSessionGroup::updateSessionGroupTop(const QString& strGroupId, bool bIsTop)
{
    return !strGroupId.isEmpty() && updateGroup(strGroupId, {"isTop", MucData::flagToText(bIsTop)});
}

bool DBSessionGroup::updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType)
{
    return !strGroupId.isEmpty() && updateGroup(strGroupId, {"IconType", iIconType});
}

bool DBSessionGroup::deleteSessionGroupById(const QString& strGroupId)
{
    if (strGroupId.isEmpty())
        return false;
    sql::Transaction batch(SessionDBManager::getThreadDatabase());
    // The && chain stops at the first failure, so commit is reached only after both deletes ran.
    // Otherwise a group could vanish while its sessions still point to it.
    return sql::run(batch, "DELETE FROM sessiongroups WHERE sessionGroupId = ?", strGroupId) &&
           sql::run(batch, "DELETE FROM sessionsinsidegroup WHERE sessionGroupId = ?", strGroupId) && batch.commit();
}

bool DBSessionGroup::addSessionToGroup(const QString& strSessionJid, const QString& strGroupId)
{
    if (strSessionJid.isEmpty() || strGroupId.isEmpty())
        return false;
    return sql::upsert(SessionDBManager::getThreadDatabase(), kMembers, {{"sessionJid", strSessionJid}},
                       {{"sessionGroupId", strGroupId}});
}

void DBSessionGroup::addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList)
{
    if (strGroupId.isEmpty() || sessionJidList.isEmpty())
        return;

    sql::Transaction batch(SessionDBManager::getThreadDatabase());
    sql::Upsert upsert(batch, kMembers);
    for (const QString& sessionJid : withoutEmpty(sessionJidList))
        upsert({{"sessionJid", sessionJid}}, {{"sessionGroupId", strGroupId}});
    batch.commit();
}

bool DBSessionGroup::moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId)
{
    if (strSessionJid.isEmpty())
        return false;

    const QSqlDatabase db = SessionDBManager::getThreadDatabase();
    // Membership is the row itself, so leaving a group means deleting it.
    if (strTargetGroupId.isEmpty())
        return sql::run(db, "DELETE FROM sessionsinsidegroup WHERE sessionJid = ?", strSessionJid);
    // An update and not an upsert: a session without a row gets none, and the answer is still true
    // because the statement ran.
    return sql::update(db, kMembers, {{"sessionJid", strSessionJid}}, {{"sessionGroupId", strTargetGroupId}});
}

bool DBSessionGroup::deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList)
{
    if (strGroupId.isEmpty() || sessionJidList.isEmpty())
        return false;
    return sql::run(SessionDBManager::getThreadDatabase(),
                    "DELETE FROM sessionsinsidegroup WHERE sessionJid IN " + sql::list(withoutEmpty(sessionJidList)));
}

QMap<QString, CSessionGroupData> DBSessionGroup::getAllSessionGroup()
{
    QMap<QString, CSessionGroupData> groups;
    // The map sorts by group id; the order of the rows is not kept.
    const auto add = [&](const sql::Row& row) { groups.insert(row.text(0), readGroup(row)); };
    sql::forEach(SessionDBManager::getDatabase(), add,
                 "SELECT sessionGroupId, sessionGroupName, isTop, IconType FROM sessiongroups");
    return groups;
}

QStringList DBSessionGroup::getSessionsByGroupId(const QString& strGroupId)
{
    if (strGroupId.isEmpty())
        return {};
    return withoutEmpty(sql::texts(SessionDBManager::getDatabase(),
                                   "SELECT sessionJid FROM sessionsinsidegroup WHERE sessionGroupId = ?", strGroupId));
}

bool DBSessionGroup::hasSessionGroupData()
{
    return sql::exists(SessionDBManager::getDatabase(), "SELECT 1 FROM sessiongroups");
}
