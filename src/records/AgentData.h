#pragma once

#include "records/EmptyText.h"

#include <QString>
#include <QStringList>

/// A customer-service agent: a row of cs_agentInfo.
struct AgentData
{
    QString agentJid = emptyText();
    QString userName = emptyText();
    QStringList workGroupId;
    QString channelId = emptyText();
    QString name = emptyText();
    QString iconName = emptyText();
    QString iconPath = emptyText(); ///< The picture that iconName stands for; not stored.
    int maxChats = 0;
    int status = 0;
    qint64 version = -1;

    // Carried for the host; not stored.
    int extraValue1 = 0;
    int extraValue2 = 0;

    bool operator==(const AgentData& other) const { return agentJid == other.agentJid; }

    /// Sets iconName, even to an empty name, and iconPath by customerIconPath.
    void setIcon(const QString& icon);
    void setIconPath(const QString& path) { iconPath = path; }
};

/// A customer whom the agent served lately: a row of latestFriend.
struct DBAgentLatestFriendData
{
    QString uid = emptyText();
    QString name = emptyText();
    QString employeeNumber = emptyText();
    QString icon = emptyText();
    QString endTime = emptyText();
    QString startTime = emptyText();
    QString msgTime = emptyText(); ///< The time of the latest message.
    QString content = emptyText(); ///< The text of the latest message.
};

/// A session that the agent has open with a customer: a row of uncloseSession.
struct DBAgentUncloseSessionData
{
    QString sessionId = emptyText();
    QString uid = emptyText();
    QString name = emptyText();
    QString icon = emptyText();
    QString startTime = emptyText();
    QString msgTime = emptyText(); ///< The time of the latest message.
    QString content = emptyText(); ///< The text of the latest message.
    QString workgroupId = emptyText();

    /// An empty id leaves the work group as it is.
    void setWorkgroupId(const QString& id)
    {
        if (!id.isEmpty())
            workgroupId = id;
    }
};
