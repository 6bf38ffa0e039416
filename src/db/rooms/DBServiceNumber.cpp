#include "db/rooms/DBServiceNumber.h"

#include "db/DB.h"
#include "db/Keyed.h"
#include "db/VersionColumn.h"
#include "db/sql/Sql.h"
#include "records/MucData.h"

using sql::NullOnInsert;

namespace {

constexpr char kSubscribed[] = "servicenumber";
constexpr char kLocal[] = "localservicenumber";
constexpr VersionColumn kSubscriptionsVersion{"servicenumberversion", "version", "myjid"};

/// Every column but the key and issub, which the two tables treat differently.
sql::Fields commonFields(const DBServiceData& service)
{
    return {{"name", NullOnInsert{service.name}},
            {"description", NullOnInsert{service.description}},
            {"serviceicon", NullOnInsert{service.serviceicon}},
            {"subtype", service.subtype},
            {"isInteractive", MucData::flagToText(service.isInteractive)},
            {"menu", NullOnInsert{service.menu}},
            {"subject", NullOnInsert{service.subject}},
            {"contactWay", NullOnInsert{service.contactWay}},
            {"isFold", service.isFold},
            {"channelId", NullOnInsert{service.channelId}},
            {"version", NullOnInsert{service.version}},
            {"namePY", NullOnInsert{service.namePY}},
            {"isOpenWaterMark", service.isOpenWaterMark},
            {"companyCode", NullOnInsert{service.companyCode}}};
}

QString selectWhere(const char* table, const QString& condition)
{
    return QString("SELECT servicecode, name, description, serviceicon, subtype, issub, isInteractive, menu, subject, "
                   "contactWay, isFold, channelId, version, namePY, isOpenWaterMark, companyCode FROM ") +
           table + " WHERE " + condition;
}

DBServiceData readStored(const sql::Row& row)
{
    DBServiceData service;
    service.servicecode = row.text(0);
    service.name = row.text(1);
    service.description = row.text(2);
    service.serviceicon = row.text(3);
    service.subtype = row.integer(4);
    service.issub = row.isOne(5);
    service.isInteractive = MucData::flagFromText(row.text(6));
    service.menu = row.text(7);
    service.subject = row.text(8);
    service.contactWay = row.text(9);
    service.isFold = row.isOne(10);
    service.channelId = row.text(11);
    if (const QString version = row.text(12); !version.isEmpty())
        service.version = version;
    service.namePY = row.text(13);
    service.isOpenWaterMark = row.isOne(14);
    service.companyCode = row.text(15);
    return service;
}

CServiceNumData readAccount(const sql::Row& row)
{
    const DBServiceData stored = readStored(row);
    CServiceNumData account;
    account.serviceCode = stored.servicecode;
    account.name = stored.name;
    account.description = stored.description;
    account.setIcon(stored.serviceicon);
    account.subType = stored.subtype;
    account.isSub = stored.issub;
    account.isInteractive = stored.isInteractive;
    if (!stored.menu.isEmpty())
        account.parseMenuJson(stored.menu);
    account.subject = stored.subject;
    account.contactWay = stored.contactWay;
    account.fold = stored.isFold;
    account.channel.channelId = orEmpty(stored.channelId);
    account.version = stored.version;
    account.namePY = stored.namePY;
    account.openWatermark = stored.isOpenWaterMark;
    account.companyCode = stored.companyCode;
    return account;
}

} // namespace

bool DBServiceNumber::saveSericeNum(const DBServiceData& serviceData)
{
    return sql::upsert(DB::getThreadDatabase(), kSubscribed, {{"servicecode", serviceData.servicecode}},
                       commonFields(serviceData), /*insertOnly*/ {{"issub", true}});
}

bool DBServiceNumber::saveLocalServiceNumberData(const DBServiceData& serviceData)
{
    return sql::upsert(DB::getThreadDatabase(), kLocal, {{"servicecode", serviceData.servicecode}},
                       commonFields(serviceData) + sql::Fields{{"issub", serviceData.issub}});
}

void DBServiceNumber::delSericeNum(const QStringList& listServiceCode)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Statement remove(batch, "DELETE FROM servicenumber WHERE servicecode = ?");
    for (const QString& code : listServiceCode)
        remove(code);
    batch.commit();
}

QList<CServiceNumData> DBServiceNumber::getAllServiceNum()
{
    return sql::rows(DB::getDatabase(), readAccount, selectWhere(kSubscribed, "servicecode != ''"));
}

QMap<QString, CServiceNumData> DBServiceNumber::getServiceNumByCodeList(const QStringList& listServiceCode)
{
    const QString select = selectWhere(kSubscribed, "servicecode IN " + sql::list(listServiceCode));
    return keyedByNonEmpty(&CServiceNumData::serviceCode, sql::rows(DB::getDatabase(), readAccount, select));
}

bool DBServiceNumber::getServiceNumByCode(const QString& strServiceCode, DBServiceData& serviceData)
{
    const QString select =
        selectWhere(kSubscribed, "servicecode = ?") + " UNION ALL " + selectWhere(kLocal, "servicecode = ?");
    const auto found = sql::first(DB::getDatabase(), readStored, select, strServiceCode, strServiceCode);
    if (found)
        serviceData = *found;
    return found.has_value();
}

QVector<DBServiceData> DBServiceNumber::searchServiceNum(const QString& strKeyword)
{
    const QString pattern = sql::containing(strKeyword);
    return sql::rows<QVector>(DB::getDatabase(), readStored, selectWhere(kSubscribed, "name LIKE ? OR namePY LIKE ?"),
                              pattern, pattern);
}

QString DBServiceNumber::getServiceVersion(const QString& strMyJid)
{
    return kSubscriptionsVersion.read(strMyJid).value_or(kNoVersion);
}

void DBServiceNumber::saveServiceVersion(const QString& strMyJid, const QString& strVersion)
{
    kSubscriptionsVersion.save(DB::getThreadDatabase(), strMyJid, strVersion);
}
