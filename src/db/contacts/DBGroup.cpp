/*
 * Stores two kinds of contact groups with the same code: the helpers take a table name, and the
 * public methods pass grouptable or friendGrouptable. Each kind also has a version per account,
 * kept through its own VersionColumn. Group writes run on the thread's connection and group lists
 * are read through DB::getDatabase(). Group writes reduce their result to a bool, so the caller
 * learns of a failure but not its reason.
 */
#include "db/contacts/DBGroup.h"

#include "db/DB.h"
#include "db/VersionColumn.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kInnerGroups[] = "grouptable";
constexpr char kOutsideGroups[] = "friendGrouptable";
constexpr VersionColumn kInnerVersion{"groupfriendversionNew", "version", "myjid"};
constexpr VersionColumn kOutsideVersion{"outsidegroupfriendversionNew", "version", "myjid"};

bool saveIn(const QString& table, const CRosterInfoData& group)
{
    // groupId is the key, so saving a group again changes its name and adds no second row.
    return sql::upsert(DB::getThreadDatabase(), table, {{"groupId", group.groupId}},
                       {{"groupName", sql::NullOnInsert{group.groupName}}});
}

bool renameIn(const QString& table, const QString& id, const QString& name)
{
    return sql::update(DB::getThreadDatabase(), table, {{"groupId", id}}, {{"groupName", name}});
}

bool removeFrom(const QString& table, const QString& id)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM " + table + " WHERE groupId = ?", id);
}

// The filter is appended directly to the table name, so it must begin with a space; left empty, it
// gives the whole table.
QList<GroupData> groupsIn(const QString& table, const QString& filter = {})
{
    // The query selects the name before the id, and GroupData is filled in that same order. Change
    // both together.
    const auto read = [](const sql::Row& row) { return GroupData{row.text(0), row.text(1)}; };
    return sql::rows(DB::getDatabase(), read, "SELECT groupName, groupId FROM " + table + filter);
}

} // namespace

bool DBGroup::saveGroup(const CRosterInfoData& groupData)
{
    return saveIn(kInnerGroups, groupData);
}

bool DBGroup::updateGroup(const QString& strGroupId, const QString& strGroupName)
{
    return renameIn(kInnerGroups, strGroupId, strGroupName);
}

bool DBGroup::delGroupById(const QString& strGroupId)
{
    return removeFrom(kInnerGroups, strGroupId);
}

QList<GroupData> DBGroup::getAllGroup()
{
    // In SQL a null id compared with != is not true, so a row without an id is left out as well.
    return groupsIn(kInnerGroups, " WHERE groupId != '-1'");
}

void DBGroup::saveGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
{
    kInnerVersion.save(DB::getThreadDatabase(), strMyJid, strVersion);
}

QString DBGroup::getGroupFriendVersion(const QString& strMyJid)
{
    return kInnerVersion.read(strMyJid).value_or(kNoVersion);
}

bool DBGroup::saveOutsideFriendGroup(const CRosterInfoData& groupData)
{
    return saveIn(kOutsideGroups, groupData);
}

bool DBGroup::updateOutsideFriendGroup(const QString& strGroupId, const QString& strGroupName)
{
    return renameIn(kOutsideGroups, strGroupId, strGroupName);
}

bool DBGroup::delOutsideFriendGroupById(const QString& strGroupId)
{
    return removeFrom(kOutsideGroups, strGroupId);
}

QList<GroupData> DBGroup::getAllOutsideFriendGroup()
{
    return groupsIn(kOutsideGroups);
}

void DBGroup::saveOutsideGroupFriendVersion(const QString& strMyJid, const QString& strVersion)
{
    kOutsideVersion.save(DB::getThreadDatabase(), strMyJid, strVersion);
}

QString DBGroup::getOutsideGroupFriendVersion(const QString& strMyJid)
{
    return kOutsideVersion.read(strMyJid).value_or(kNoVersion);
}
