#include "db/customer_service/DBAgentUncloseSession.h"

#include "db/AgentDBManager.h"
#include "db/sql/Sql.h"

namespace {

using Session = DBAgentUncloseSessionData;

constexpr char kTable[] = "uncloseSession";

Session readSession(const sql::Row& row)
{
    Session session{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6)};
    session.setWorkgroupId(row.text(7));
    return session;
}

sql::Fields messageFields(const Session& session)
{
    return {{"uid", session.uid}, {"msgTime", session.msgTime}, {"content", session.content}};
}

sql::Fields allFields(const Session& session)
{
    return messageFields(session) + sql::Fields{{"name", session.name}, {"icon", session.icon}};
}

sql::Result insert(const Session& session, const sql::Fields& fields)
{
    const sql::Fields always{
        {"sessionId", session.sessionId}, {"startTime", session.startTime}, {"workgroupId", session.workgroupId}};
    return sql::insert(AgentDBManager::getThreadDatabase(), kTable, always + fields);
}

void update(const Session& session, sql::Fields fields, const char* failureText)
{
    if (!session.workgroupId.isEmpty())
        fields.emplace_back("workgroupId", session.workgroupId);
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with the start time, or not at all
    sql::update(batch, kTable, {{"sessionId", session.sessionId}}, fields).orLog(failureText + session.sessionId);
    if (!session.startTime.isEmpty())
        DBAgentUncloseSession::updateStartTime(session.sessionId, session.startTime);
    batch.commit();
}

void saveMessage(const Session& session)
{
    if (DBAgentUncloseSession::isExistSession(session.sessionId))
        return DBAgentUncloseSession::updateSessionMessage(session);
    insert(session, messageFields(session))
        .orLog("DBAgentUncloseSession::saveSessionMessage(),ERROR:保存会话消息失败.userId=" + session.sessionId);
}

} // namespace

void DBAgentUncloseSession::saveSession(const DBAgentUncloseSessionData& friendData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase()); // with the check that decides the write
    if (isExistSession(friendData.sessionId))
        updateSession(friendData);
    else
        insert(friendData, allFields(friendData))
            .orLog("DBAgentUncloseSession::saveSession(),ERROR:保存会话信息失败.userId=" + friendData.sessionId);
    batch.commit();
}

void DBAgentUncloseSession::batchSaveSessionMessage(const QList<DBAgentUncloseSessionData>& listAgentUncloseSessionData)
{
    sql::Transaction batch(AgentDBManager::getThreadDatabase());
    for (const Session& session : listAgentUncloseSessionData)
        saveMessage(session);
    batch.commit();
}

void DBAgentUncloseSession::deleteSession(const QString& strSessionId)
{
    sql::run(AgentDBManager::getThreadDatabase(), "DELETE FROM uncloseSession WHERE sessionId = ?", strSessionId)
        .orLog("DBAgentUncloseSession::deleteSession(),ERROR:删除未关闭的会话信息失败.userId=" + strSessionId);
}

void DBAgentUncloseSession::updateSession(const DBAgentUncloseSessionData& sessionData)
{
    update(sessionData, allFields(sessionData),
           "DBAgentUncloseSession::updateSession(),ERROR:更新未关闭的会话信息失败.sessionId=");
}

void DBAgentUncloseSession::updateSessionMessage(const DBAgentUncloseSessionData& sessionData)
{
    update(sessionData, messageFields(sessionData),
           "DBAgentUncloseSession::updateSessionMessage(),ERROR:更新未关闭的会话消息失败.sessionId=");
}

void DBAgentUncloseSession::updateStartTime(const QString& strSessionId, const QString& strStartTime)
{
    sql::run(AgentDBManager::getThreadDatabase(), "UPDATE uncloseSession SET startTime = ? WHERE sessionId = ?",
             strStartTime, strSessionId)
        .orLog("DBAgentUncloseSession::updateStartTime(),ERROR:更新未关闭会话的接入时间失败.sessionId=" + strSessionId);
}

bool DBAgentUncloseSession::isExistSession(const QString& strSessionId)
{
    return !strSessionId.isEmpty() && sql::exists(AgentDBManager::getThreadDatabase(),
                                                  "SELECT 1 FROM uncloseSession WHERE sessionId = ?", strSessionId);
}

QList<DBAgentUncloseSessionData> DBAgentUncloseSession::getAllSession()
{
    return sql::rows(AgentDBManager::getDatabase(), readSession,
                     "SELECT sessionId, uid, name, icon, startTime, msgTime, content, workgroupId FROM uncloseSession");
}
