#pragma once

#include "records/AgentData.h"

#include <QList>

/// The sessions that the agent has open: uncloseSession of agentDataNew.db. A failed write is logged.
class DBAgentUncloseSession
{
public:
    /// Inserts the session, or goes on as updateSession.
    static void saveSession(const DBAgentUncloseSessionData& friendData);
    /// The same without the name and the icon, in one transaction; a record that fails is skipped.
    static void batchSaveSessionMessage(const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData);
    static void deleteSession(const QString& strSessionId);

    /// An empty work group or start time leaves the stored one.
    static void updateSession(const DBAgentUncloseSessionData& sessionData);
    /// The same without the name and the icon.
    static void updateSessionMessage(const DBAgentUncloseSessionData& sessionData);
    static void updateStartTime(const QString& strSessionId, const QString& strStartTime);

    /// False for the empty id.
    static bool isExistSession(const QString& strSessionId);
    static QList<DBAgentUncloseSessionData> getAllSession();
};
