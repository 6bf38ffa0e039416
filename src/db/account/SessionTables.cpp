// The tables of sessionManager.db.
#include "db/SessionDBManager.h"
#include "db/account/BasicInfoSource.h"
#include "db/account/SharedTables.h"
#include "db/sql/Sql.h"

namespace {

const Table kUnreadSessions{"message_unread_session", "sessionId VARCHAR(40) primary key"};
const Table kSessions{"message_session",
                      "sessionId VARCHAR(40) primary key, localDelete TEXT, serverDelete TEXT, localRead TEXT, "
                      "serverRead TEXT, localReadStatus TEXT, serverReadStatus TEXT, archSeq VARCHAR(20), "
                      "startSeq VARCHAR(20), endSeq VARCHAR(20), maxSeq VARCHAR(20), recall TEXT, "
                      "noticeid VARCHAR(100), noticestatus INT, atList TEXT",
                      /*upgrades*/ {"atList TEXT"}};
const Table kGroupMembers{"sessionsinsidegroup", "sessionJid VARCHAR(100) primary key, sessionGroupId VARCHAR(100)"};
const Table kSettings{"sessionsetting", "sessionJid VARCHAR(100) primary key, isTop VARCHAR(1), isNotHint VARCHAR(1)"};
const Table kGroups{"sessiongroups",
                    "sessionGroupId VARCHAR(100) primary key, sessionGroupName VARCHAR(100), isTop VARCHAR(1), "
                    "IconType INT default 0"};

} // namespace

void SessionDBManager::createTable()
{
    createLastTimeTable();
    createMessageUnreadSessionTable();
    createMessageSessionTable();
    createSessionsInsideGroupTable();
    createSessionSettingTable();
    createSessionGroupsTable();
}

void SessionDBManager::createLastTimeTable()
{
    // The session list's stamp, which the last_time of basicInfo.db and duuInfo.db do not hold. Before the rows that a
    // new file takes over, which bring the stamp in place of this one where basicInfo.db has it.
    if (file().ensure(kLastTime) != DatabaseFile::Found::Missing)
        file().seed(kLastTime.name, {"sessionId", "all_session"}, [] { return sql::Fields{{"lastTime", ""}}; });
}

void SessionDBManager::createMessageUnreadSessionTable()
{
    file().ensure(kUnreadSessions);
}

void SessionDBManager::createMessageSessionTable()
{
    file().ensure(kSessions);
}

void SessionDBManager::createSessionsInsideGroupTable()
{
    file().ensure(kGroupMembers);
}

void SessionDBManager::createSessionSettingTable()
{
    file().ensure(kSettings);
}

void SessionDBManager::createSessionGroupsTable()
{
    file().ensure(kGroups);
}

const TakenOver& takenOverBySessions()
{
    static const TakenOver rows{{"all_session", "session_set"},
                                {&kUnreadSessions, &kSessions, &kGroupMembers, &kGroups, &kSettings}};
    return rows;
}

void SessionDBManager::copyDataFromBasicInfo(const QString& basicInfoPath)
{
    const BasicInfoSource source(getDatabase(), basicInfoPath);
    sql::Transaction copy(getDatabase());
    source.copy(takenOverBySessions());
    copy.commit();
}
