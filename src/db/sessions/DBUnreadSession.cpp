/*
 * Marks sessions as unread by the mere presence of their id in message_unread_session, so marking
 * is an insert and unmarking a delete. The single and the list save share one INSERT and differ in
 * how they take a duplicate: the first logs it, the second expects it and goes on. Writes go
 * through getThreadDatabase, the read through getDatabase.
 */
#include "db/sessions/DBUnreadSession.h"

#include "context/Log.h"
#include "db/SessionDBManager.h"
#include "db/sql/Sql.h"

namespace {

// A plain INSERT, so that an id marked already comes back as a key error, which each caller treats
// in its own way.
constexpr char kMark[] = "INSERT INTO message_unread_session (sessionId) VALUES (?)";

} // namespace

void DBUnreadSession::saveUnreadSession(const QString& strSessionId)
{
    sql::run(SessionDBManager::getThreadDatabase(), kMark, strSessionId)
        .orLog("DBUnreadSession::saveUnreadSession(),ERROR:保存消息区间失败.sessionId=" + strSessionId);
}

void DBUnreadSession::saveUnreadSessionList(const QStringList& listSessionId)
{
    sql::Transaction batch(SessionDBManager::getThreadDatabase());
    sql::Statement mark(batch, kMark);
    for (const QString& sessionId : listSessionId)
        mark(sessionId).expecting(sql::Expected::DuplicateKey); // an id marked already is skipped
    batch.commit();
}

void DBUnreadSession::deleteUnreadSession(const QString& strSessionId)
{
    sql::run(SessionDBManager::getThreadDatabase(), "DELETE FROM message_unread_session WHERE sessionId = ?",
             strSessionId)
        .orLog("DBUnreadSession::deleteUnreadSession(),ERROR:删除区间信息失败.sessionId=" + strSessionId);
}

void DBUnreadSession::clearUnreadSession()
{
    // Held in a variable because the log line needs the error text of the same result.
    const sql::Result cleared = sql::run(SessionDBManager::getThreadDatabase(), "DELETE FROM message_unread_session");
    cleared.orLogLine("DBUnreadSession::clearUnreadSession(),ERROR:清除区间信息失败.,数据库错误:" + cleared.error());
}

QStringList DBUnreadSession::getAllUnreadSession()
{
    return sql::texts(SessionDBManager::getDatabase(), "SELECT sessionId FROM message_unread_session");
}
