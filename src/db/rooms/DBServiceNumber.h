#pragma once

#include "records/CServiceNumData.h"
#include "records/DBServiceData.h"

#include <QStringList>
#include <QVector>

/// Service accounts in basicInfo.db: the subscribed ones (servicenumber) and others that this client knows
/// (localservicenumber). Only getServiceNumByCode reads the latter. An account without a version reads with "-1".
/// Nothing is logged.
class DBServiceNumber
{
public:
    /// Saves a subscribed account. The record's issub is not read: a new row gets 1, and an old one keeps its value.
    static bool saveSericeNum(const DBServiceData& serviceData);
    static bool saveLocalServiceNumberData(const DBServiceData& serviceData);
    /// Deletes subscribed accounts. One that fails does not keep the others from being deleted.
    static void delSericeNum(const QStringList& listServiceCode);

    // These two leave out an account without a code, and read a malformed menu as an empty one.
    static QList<CServiceNumData> getAllServiceNum();
    static QMap<QString, CServiceNumData> getServiceNumByCodeList(const QStringList& listServiceCode);

    /// Prefers the subscribed account to the local one. False, with the record untouched, when there is neither.
    static bool getServiceNumByCode(const QString& strServiceCode, DBServiceData& serviceData);
    /// Looks in the name and its pinyin; "%" and "_" are wildcards.
    static QVector<DBServiceData> searchServiceNum(const QString& strKeyword);

    /// The version of a user's list of subscriptions; "-1" before the first save.
    static QString getServiceVersion(const QString& strMyJid);
    static void saveServiceVersion(const QString& strMyJid, const QString& strVersion);
};
