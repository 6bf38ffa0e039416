#pragma once

#include "records/AgentData.h"
#include "records/MessageData.h"

#include <QVector>

/// The customers whom the agent served lately: latestFriend of agentDataNew.db. A failed write is logged.
class DBAgentLatestFriend
{
public:
    /// Inserts the customer, or goes on as updateLatestFriend.
    static void saveLatestFriend(const DBAgentLatestFriendData& friendData);
    /// The same for the message and the times alone: a new customer has no name, icon or employee number.
    static void saveLatestFriendMessage(const DBAgentLatestFriendData& friendData);
    /// One transaction; a record that fails is skipped.
    static void batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData>& listFriendData);

    /// Writes each of the two times that the record has; one that it leaves empty keeps the stored one.
    static void updateLatestFriend(const DBAgentLatestFriendData& friendData);
    /// The same for the message and the times alone.
    static void updateLatestFriendMessage(const DBAgentLatestFriendData& friendData);
    static void updateLatestFriendInfo(const QString& strUserId, const QString& strName, const QString& strIconPath,
                                       const QString& strEmployeeNumber);
    static void updateStartTime(const QString& strUserId, const QString& strStartTime);
    static void updateEndTime(const QString& strUserId, const QString& strEndTime);

    /// False for the empty id.
    static bool isLatestFriendExist(const QString& strUserId);
    static DBAgentLatestFriendData getLatestFriend(const QString& strUserId);
    /// The customers whose session ended after getPeriodStartTime.
    static QList<DBAgentLatestFriendData> getLatestFriendsByPeriod(int nPeriod);
    /// Only its time and content are filled.
    static MessageData getLastMessage(const QString& strUserId);

    /// The midnight that begins a period: 0 today, 1 the last seven days, 2 the last month, 3 the last three months.
    /// Any other period begins before every stored time.
    static QString getPeriodStartTime(int nPeriod, QDate today = QDate::currentDate());
};
