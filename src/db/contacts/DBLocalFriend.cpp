#include "db/contacts/DBLocalFriend.h"

#include "db/DB.h"
#include "db/Keyed.h"
#include "db/contacts/ContactColumns.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "localfriendNew";
constexpr char kServiceContact[] = "tq4419027735";
constexpr int kUnknownVersion = -1;

constexpr char kIsListed[] = "a.groupid IS NOT '-1' AND (a.ismyfriend = 1 OR a.isoutsidefriend = 1)";

bool updateContact(const QString& jid, const sql::Fields& fields)
{
    return sql::update(DB::getThreadDatabase(), kTable, {{"jid", jid}}, fields);
}

QString selectWhere(const QString& condition)
{
    return "SELECT a.jid, " + ContactColumns::all().selectList("a") +
           ", b.groupName, c.groupName FROM localfriendNew a LEFT JOIN grouptable b ON a.groupid = b.groupId "
           "LEFT JOIN friendGrouptable c ON a.extension1 = c.groupId WHERE " +
           condition;
}

FriendData readContact(const sql::Row& row)
{
    const ContactColumns& columns = ContactColumns::all();
    FriendData contact = columns.read(row);
    contact.groupName = row.text(columns.count() + 1);
    contact.friendGroupName = row.text(columns.count() + 2);
    return contact;
}

FriendData readListEntry(const sql::Row& row)
{
    FriendData contact = readContact(row);
    if (contact.jid == QLatin1String(kServiceContact))
        contact.groupName = QObject::tr("service");
    return contact;
}

QList<FriendData> listWhere(const QString& condition, const QVariantList& arguments = {})
{
    return sql::rows(DB::getDatabase(), readListEntry, selectWhere(condition), arguments);
}

int readVersion(const QString& column, const QString& jid)
{
    const auto version = [](const sql::Row& row) { return row.integer(0); };
    return sql::first(DB::getDatabase(), version, "SELECT " + column + " FROM localfriendNew WHERE jid = ?", jid)
        .value_or(kUnknownVersion);
}

} // namespace

void DBLocalFriend::batchSaveFriendInfoList(const QList<FriendData>& listFrddata)
{
    const sql::Fields insertOnly{{"iscooperate", 0}};
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Upsert upsert(batch, kTable);
    for (const FriendData& contact : listFrddata)
        upsert({{"jid", contact.jid}}, ContactColumns::all().fields(contact), insertOnly);
    batch.commit();
}

bool DBLocalFriend::delFriendInfoByJid(const QString&, const QString& frdjid, bool bInnerFriend)
{
    return updateContact(frdjid, {{bInnerFriend ? "ismyfriend" : "isoutsidefriend", false}});
}

bool DBLocalFriend::updateFriendMysetName(const QString& strJid, const QString& strMysetName,
                                          const QString& strMysetNamePY)
{
    return updateContact(strJid, {{"mysetname", strMysetName}, {"extension2", strMysetNamePY}});
}

bool DBLocalFriend::updateFriendPhotoName(const QString& strJid, const QString& strPhotoName)
{
    return updateContact(strJid, {{"photoname", strPhotoName}});
}

void DBLocalFriend::updateFriendFirstNamePY(const QMap<QString, QString>& mapData)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Update update(batch, kTable);
    for (auto entry = mapData.begin(); entry != mapData.end(); ++entry)
        update({{"jid", entry.key()}}, {{"firstNameLatterPY", sql::nullable(entry.value())}});
    batch.commit();
}

FriendData DBLocalFriend::getFriendInfoByJid(const QString& jid)
{
    return sql::first(DB::getDatabase(), readContact, selectWhere("a.jid = ?"), jid).value_or(FriendData());
}

QList<FriendData> DBLocalFriend::getAllFriendInfo()
{
    return listWhere(kIsListed);
}

QMap<QString, FriendData> DBLocalFriend::searchFriendInfo(const QString& key)
{
    const QString matches = "(a.mysetname LIKE ? OR a.extension2 LIKE ? OR a.nickname LIKE ? OR a.namePY LIKE ? OR "
                            "a.accountno LIKE ? OR a.systemmobile LIKE ? OR a.otherphone LIKE ? OR "
                            "a.extensionnum LIKE ?)";
    const QVariantList patterns = sql::repeated(sql::containing(key), matches.count('?'));
    return keyedBy(&FriendData::jid, listWhere(matches + " AND " + kIsListed, patterns));
}

QList<FriendData> DBLocalFriend::getFriendInfoByJids(const QStringList& jids)
{
    return listWhere("a.jid IN " + sql::list(jids));
}

int DBLocalFriend::getFriendFullVersion(const QString& jid)
{
    return readVersion("fullversion", jid);
}

int DBLocalFriend::getFriendSamllVersion(const QString& jid)
{
    return readVersion("samllversion", jid);
}

bool DBLocalFriend::isExistFriend(const QString& jid)
{
    return !jid.isEmpty() && sql::exists(DB::getDatabase(), "SELECT 1 FROM localfriendNew WHERE jid = ?", jid);
}

bool DBLocalFriend::hasFriendWithoutFirstNamePY()
{
    return sql::exists(DB::getDatabase(), "SELECT 1 FROM localfriendNew "
                                          "WHERE jid != '' AND nickname != '' AND IFNULL(firstNameLatterPY, '') = ''");
}
