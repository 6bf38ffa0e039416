#include "db/customer_service/DBAgentLatestFriend.h"

#include "db/AgentDBManager.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "latestFriend";
const QString kSelectCustomer =
    "SELECT uid, name, employeeNumber, icon, endTime, startTime, msgTime, content FROM latestFriend";

DBAgentLatestFriendData readCustomer(const sql::Row& row)
{
    return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6), row.text(7)};
}

sql::Fields messageFields(const DBAgentLatestFriendData& customer)
{
    return {{"msgTime", customer.msgTime}, {"content", customer.content}};
}

sql::Fields profileFields(const QString& name, const QString& icon, const QString& employeeNumber)
{
    return {{"name", name}, {"icon", icon}, {"employeeNumber", employeeNumber}};
}

sql::Fields allFields(const DBAgentLatestFriendData& customer)
{
    return profileFields(customer.name, customer.icon, customer.employeeNumber) + messageFields(customer);
}

sql::Result insert(const DBAgentLatestFriendData& customer, const sql::Fields& fields)
{
    const sql::Fields idAndTimes{
        {"uid", customer.uid}, {"endTime", customer.endTime}, {"startTime", customer.startTime}};
    return sql::insert(AgentDBManager::getThreadDatabase(), kTable, idAndTimes + fields);
}

sql::Result update(const QString& uid, const sql::Fields& fields)
{
    return sql::update(AgentDBManager::getThreadDatabase(), kTable, {{"uid", uid}}, fields);
}

/// A time that the record leaves empty keeps the stored one.
void updateTimes(const DBAgentLatestFriendData& customer)
{
    if (!customer.startTime.isEmpty())
        DBAgentLatestFriend::updateStartTime(customer.uid, customer.startTime);
    if (!customer.endTime.isEmpty())
        DBAgentLatestFriend::updateEndTime(customer.uid, customer.endTime);
}

} // namespace

void DBAgentLatestFriend::saveLatestFriend(const DBAgentLatestFriendData& friendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with the check that decides the write
    if (isLatestFriendExist(friendData.uid))
        updateLatestFriend(friendData);
    else
        insert(friendData, allFields(friendData))
            .orLog("DBAgentLatestFriend::saveLatestFriend(),ERROR:保存最近联系人信息失败.userId=" + friendData.uid);
    batch.commit();
}

void DBAgentLatestFriend::saveLatestFriendMessage(const DBAgentLatestFriendData& friendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with the check that decides the write
    if (isLatestFriendExist(friendData.uid))
        updateLatestFriendMessage(friendData);
    else
        insert(friendData, messageFields(friendData))
            .orLog("DBAgentLatestFriend::saveLatestFriendMessage(),ERROR:保存最近联系人消息失败.userId=" +
                   friendData.uid);
    batch.commit();
}

void DBAgentLatestFriend::batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase());
    for (const DBAgentLatestFriendData& customer : listFriendData)
        saveLatestFriendMessage(customer);
    batch.commit();
}

void DBAgentLatestFriend::updateLatestFriend(const DBAgentLatestFriendData& friendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with its times, or not at all
    update(friendData.uid, allFields(friendData))
        .orLog("DBAgentLatestFriend::updateLatestFriend(),ERROR:更新最近联系人失败.uid=" + friendData.uid);
    updateTimes(friendData);
    batch.commit();
}

void DBAgentLatestFriend::updateLatestFriendMessage(const DBAgentLatestFriendData& friendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with its times, or not at all
    update(friendData.uid, messageFields(friendData))
        .orLog("DBAgentLatestFriend::updateLatestFriendMessage(),ERROR:更新最近联系人消息失败.uid=" + friendData.uid);
    updateTimes(friendData);
    batch.commit();
}

void DBAgentLatestFriend::updateLatestFriendInfo(const QString& strUserId, const QString& strName,
                                                 const QString& strIconPath, const QString& strEmployeeNumber)
{
    update(strUserId, profileFields(strName, strIconPath, strEmployeeNumber))
        .orLog("DBAgentLatestFriend::updateLatestFriendInfo(),ERROR:更新最近联系人失败.uid=" + strUserId);
}

void DBAgentLatestFriend::updateStartTime(const QString& strUserId, const QString& strStartTime)
{
    update(strUserId, {{"startTime", strStartTime}})
        .orLog("DBAgentLatestFriend::updateStartTime(),ERROR:更新最近联系人接入时间失败.uid=" + strUserId);
}

void DBAgentLatestFriend::updateEndTime(const QString& strUserId, const QString& strEndTime)
{
    update(strUserId, {{"endTime", strEndTime}})
        .orLog("DBAgentLatestFriend::updateEndTime(),ERROR:更新最近联系人结束时间失败.uid=" + strUserId);
}

bool DBAgentLatestFriend::isLatestFriendExist(const QString& strUserId)
{
    return !strUserId.isEmpty() &&
           sql::exists(AgentDBManager::getThreadDatabase(), "SELECT 1 FROM latestFriend WHERE uid = ?", strUserId);
}

DBAgentLatestFriendData DBAgentLatestFriend::getLatestFriend(const QString& strUserId)
{
    return sql::first(AgentDBManager::getDatabase(), readCustomer, kSelectCustomer + " WHERE uid = ?", strUserId)
        .value_or(DBAgentLatestFriendData());
}

QList<DBAgentLatestFriendData> DBAgentLatestFriend::getLatestFriendsByPeriod(int nPeriod)
{
    return sql::rows(AgentDBManager::getDatabase(), readCustomer, kSelectCustomer + " WHERE endTime > ?",
                     getPeriodStartTime(nPeriod));
}

MessageData DBAgentLatestFriend::getLastMessage(const QString& strUserId)
{
    const DBAgentLatestFriendData customer = getLatestFriend(strUserId);
    MessageData message;
    message.time = customer.msgTime;
    message.content = customer.content;
    return message;
}

QString DBAgentLatestFriend::getPeriodStartTime(int nPeriod, QDate today)
{
    const std::vector<QDate> firstDays{today, today.addDays(-6), today.addMonths(-1).addDays(1),
                                       today.addMonths(-3).addDays(1)};
    const bool isKnown = nPeriod >= 0 && nPeriod < static_cast<int>(firstDays.size());
    return (isKnown ? firstDays[nPeriod].toString(Qt::ISODate) : "0000-00-00") + " 00:00:00.000";
}
