/*
 * Keeps one row per user in myconcernjidlist, holding the followed contacts and the version of
 * that list. Both writers set the two values in one statement, so the version stays in step with
 * its list. The list is stored and returned as plain text; nothing here takes it apart.
 */
#include "db/contacts/DBConcernJidList.h"

#include "context/Log.h"
#include "db/DB.h"
#include "db/sql/Sql.h"

void DBConcernJidList::saveTimeAndJids(const QString& strMyJid, const QString& strLastTime,
                                       const QString& strConcernedJids)
{
    // The parameter called strLastTime goes into the version column, which getTime reads.
    sql::run(DB::getDatabase(), "INSERT INTO myconcernjidlist (uid, version, concernjids) VALUES (?, ?, ?)", strMyJid,
             sql::nullable(strLastTime), sql::nullable(strConcernedJids))
        .orLog("DBConcernJidList::saveTimeAndJids(),ERROR:保存最后一次时间失败.strLastTime=" + strLastTime);
}

void DBConcernJidList::updateTimeAndJids(const QString& strMyJid, const QString& strLastTime,
                                         const QString& strConcernedJids)
{
    VELMORA_LOG(Info) << "enter DBConcernJidList::updateTimeAndJids(),strLastTime= " << strLastTime;
    // The values are bound in the order of the placeholders, so the user's id comes last here
    // although it is the first parameter.
    sql::run(DB::getThreadDatabase(), "UPDATE myconcernjidlist SET version = ?, concernjids = ? WHERE uid = ?",
             sql::nullable(strLastTime), sql::nullable(strConcernedJids), strMyJid)
        .orLog("DBConcernJidList::updateTimeAndJids(),ERROR:更新时间信息失败.strVersion=" + strLastTime);
}

QString DBConcernJidList::getJids(const QString& strMyJid)
{
    return sql::text(DB::getDatabase(), "SELECT concernjids FROM myconcernjidlist WHERE uid = ?", strMyJid);
}

QString DBConcernJidList::getTime(const QString& strMyJid)
{
    return sql::textOr("0", DB::getDatabase(), "SELECT version FROM myconcernjidlist WHERE uid = ?", strMyJid);
}
