// The two stores with a row for each session: its state and its settings.
#include "db/sessions/DBSession.h"

#include "db/SessionDBManager.h"
#include "db/sessions/DBSessionSetting.h"
#include "db/sql/Sql.h"
#include "records/MucData.h"

namespace {

// The column order is a contract with readSession, which reads by position: sessionId is column 0,
// the seven range lists are 1 to 7, the four numbers 8 to 11, and atList is 14. A column added
// here needs its read at the same place there. The text ends without a WHERE, so that
// getSessionDataList can append one.
const QString kSelectSession = "SELECT sessionId, localDelete, serverDelete, localRead, serverRead, localReadStatus,"
                               " serverReadStatus, recall, archSeq, startSeq, endSeq, maxSeq, noticeid, noticestatus,"
                               " atList FROM message_session";
// readSetting takes these three by position, and the callers append their own WHERE.
const QString kSelectSetting = "SELECT sessionJid, isTop, isNotHint FROM sessionsetting";

// The columns that a save overwrites. sessionId is left out because batchSaveSession passes it
// separately, as the key that finds the row. The names must match those in kSelectSession, or a
// value is written that no reader picks up.
sql::Fields sessionFields(const SessionData& session)
{
    return {{"localDelete", SeqRange::formatList(session.localDelete)},
            {"serverDelete", SeqRange::formatList(session.serverDelete)},
            {"localRead", SeqRange::formatList(session.localRead)},
            {"serverRead", SeqRange::formatList(session.serverRead)},
            {"localReadStatus", SeqRange::formatList(session.localReadStatus)},
            {"serverReadStatus", SeqRange::formatList(session.serverReadStatus)},
            {"recall", SeqRange::formatList(session.recall)},
            {"archSeq", QString::number(session.archSeq)},
            {"startSeq", QString::number(session.startSeq)},
            {"endSeq", QString::number(session.endSeq)},
            {"maxSeq", QString::number(session.maxSeq)},
            {"noticeid", session.noticeid},
            {"noticestatus", session.noticestatus},
            {"atList", session.atList}};
}

SessionData readSession(const sql::Row& row)
{
    SessionData session;
    int column = 0;
    session.sessionId = row.text(column++);
    // Pointers to the members, listed in the order of the SELECT, let one running column index
    // serve them all. Swapping two entries would still compile, but would load one list into the
    // other's member.
    for (QList<SeqRange>* ranges :
         {&session.localDelete, &session.serverDelete, &session.localRead, &session.serverRead,
          &session.localReadStatus, &session.serverReadStatus, &session.recall})
        *ranges = SeqRange::parseList(row.text(column++));
    for (qint64* number : {&session.archSeq, &session.startSeq, &session.endSeq, &session.maxSeq})
        *number = row.integer64(column++);
    session.noticeid = row.text(column++);
    session.noticestatus = row.isOne(column++);
    session.atList = row.text(column);
    return session;
}

SessionSettingData readSetting(const sql::Row& row)
{
    return {row.text(0), MucData::flagFromText(row.text(1)), MucData::flagFromText(row.text(2))};
}

// Asks through the getter that the writes use, unlike the public readers, so that the check and
// the write it decides go the same way inside a transaction.
bool hasSetting(const QString& sessionJid)
{
    return sql::exists(SessionDBManager::getThreadDatabase(), kSelectSetting + " WHERE sessionJid = ?", sessionJid);
}

// The key is left out, so that the same fields serve an update, where sessionJid selects the row,
// and insertSetting, which puts it in front.
sql::Fields settingFlags(const SessionSettingData& setting)
{
    return {{"isTop", MucData::flagToText(setting.isTop)}, {"isNotHint", MucData::flagToText(setting.isNotHint)}};
}

// A plain insert: the caller has to find out first, with hasSetting, that the session has no row.
void insertSetting(const SessionSettingData& setting)
{
    sql::insert(SessionDBManager::getThreadDatabase(), "sessionsetting",
                sql::Fields{{"sessionJid", setting.sessionJid}} + settingFlags(setting))
        .orLog("DBSessionSetting::saveSettingData(),ERROR:保存会话设置信息.sessionJid=" + setting.sessionJid);
}

} // namespace

void DBSession::batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow)
{
    sql::Transaction batch(bSaveRightNow ? SessionDBManager::getDatabase() : SessionDBManager::getThreadDatabase());
    sql::Upsert upsert(batch, "message_session");
    // Each save writes all fourteen columns besides the key. A caller that changes one value must
    // therefore pass the full record, since a field left at its default replaces what was stored.
    for (const SessionData& session : listSessionData)
        upsert({{"sessionId", session.sessionId}}, sessionFields(session));
    batch.commit();
}

void DBSession::deleteSession(const QString& strSessionId)
{
    if (strSessionId.isEmpty())
        return;
    sql::run(SessionDBManager::getThreadDatabase(), "DELETE FROM message_session WHERE sessionId = ?", strSessionId)
        .orLog("DBSession::deleteSession(),ERROR:删除区间信息失败.sessionId=" + strSessionId);
}

QList<SessionData> DBSession::getAllSessionData()
{
    return sql::rows(SessionDBManager::getDatabase(), readSession, kSelectSession);
}

SessionData DBSession::getSessionData(const QString& strSessionId)
{
    // value(0) gives a default-constructed record when the list came back empty, so an unknown id
    // needs no check here.
    return getSessionDataList({strSessionId}).value(0);
}

QList<SessionData> DBSession::getSessionDataList(const QStringList& listSessionId)
{
    // Ids that are not stored simply have no record, so the result can be shorter than the
    // request. Without an ORDER BY its order need not follow the list either: match records by
    // sessionId, not by position.
    return sql::rows(SessionDBManager::getDatabase(), readSession,
                     kSelectSession + " WHERE sessionId IN " + sql::list(listSessionId));
}

bool DBSession::isLastLocalReadEnd(const QString& strSessionId, qint64 nSeq)
{
    if (strSessionId.isEmpty())
        return false;
    // With 1-5 and 8-12 stored, 12 gives true and 5 gives false, as only the last range counts.
    // With 1-12 alone, 12 gives false. An unknown session has no ranges and gives false too.
    const QList<SeqRange> read = getSessionData(strSessionId).localRead;
    return read.size() >= 2 && read.last().end() == nSeq;
}

void DBSessionSetting::saveSettingData(const SessionSettingData& settingData)
{
    if (settingData.sessionJid.isEmpty())
        return;
    sql::Transaction batch(SessionDBManager::getThreadDatabase()); // with the check that decides the write
    // The row's existence decides what two cleared flags mean: an existing row is deleted by
    // updateSettingData, while a session without one gets a row that holds both flags off.
    // updateSettingData opens its own transaction while this one is still open.
    if (hasSetting(settingData.sessionJid))
        updateSettingData(settingData);
    else
        insertSetting(settingData);
    batch.commit();
}

void DBSessionSetting::updateSettingData(const SessionSettingData& sessionSettingData)
{
    const QString& jid = sessionSettingData.sessionJid;
    if (jid.isEmpty())
        return;
    sql::Transaction batch(SessionDBManager::getThreadDatabase()); // with the check that decides the write
    // This test comes before the look for a row, so two cleared flags never insert one here. With
    // isTop alone set, an existing row gets both flags rewritten, which also clears an old
    // isNotHint, and a missing row is inserted.
    if (!sessionSettingData.isTop && !sessionSettingData.isNotHint)
        deleteSessionSetting(jid);
    else if (hasSetting(jid))
        sql::update(batch, "sessionsetting", {{"sessionJid", jid}}, settingFlags(sessionSettingData));
    else
        insertSetting(sessionSettingData);
    batch.commit();
}

void DBSessionSetting::deleteSessionSetting(const QString& strSessionJid)
{
    if (strSessionJid.isEmpty() || !hasSetting(strSessionJid))
        return;
    sql::run(SessionDBManager::getThreadDatabase(), "DELETE FROM sessionsetting WHERE sessionJid = ?", strSessionJid)
        .orLog("DBSessionSetting::deleteSessionSetting(),ERROR:删除会话设置信息失败.sessionJid=" + strSessionJid);
}

SessionSettingData DBSessionSetting::getSettingData(const QString& strSessionJid)
{
    if (strSessionJid.isEmpty())
        return {};
    return sql::first(SessionDBManager::getDatabase(), readSetting, kSelectSetting + " WHERE sessionJid = ?",
                      strSessionJid)
        .value_or(SessionSettingData());
}

QMap<QString, SessionSettingData> DBSessionSetting::getAllSettingData()
{
    // Keyed by sessionJid, so callers get the settings sorted by id rather than in the order of
    // the table.
    QMap<QString, SessionSettingData> settings;
    for (const SessionSettingData& setting : sql::rows(SessionDBManager::getDatabase(), readSetting, kSelectSetting))
        settings.insert(setting.sessionJid, setting);
    return settings;
}

QStringList DBSessionSetting::getNotHintSessionList()
{
    // Compares the stored text itself instead of going through flagFromText, so it depends on 'T'
    // being what settingFlags writes for a set flag.
    return sql::texts(SessionDBManager::getDatabase(), "SELECT sessionJid FROM sessionsetting WHERE isNotHint = 'T'");
}

bool DBSessionSetting::hasSessionSettingData()
{
    // Asks for a row, not for a set flag: one that saveSettingData stored with both flags off
    // counts as well.
    return sql::exists(SessionDBManager::getDatabase(), kSelectSetting);
}
