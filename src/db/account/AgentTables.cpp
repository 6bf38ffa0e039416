// The tables of agentDataNew.db.
#include "db/AgentDBManager.h"
#include "db/account/SharedTables.h"
#include "db/message/MessageColumns.h"

void AgentDBManager::createTable()
{
    createLatestFriendTable();
    createUncloseSessionTable();
    createAgentMessageTable();
    createFileRecevieStatusTable();
    createFileStatusLocalInfoTable();
    createVideoInfoTable();
    createFileDisplayInfoTable();
}

void AgentDBManager::createLatestFriendTable()
{
    file().ensure({"latestFriend",
                   "uid VARCHAR(20) primary key, name VARCHAR(20), icon VARCHAR(100), endTime VARCHAR(20), "
                   "startTime VARCHAR(20), msgTime VARCHAR(20), content TEXT, employeeNumber VARCHAR(20)",
                   /*upgrades*/ {"employeeNumber VARCHAR(20)"}});
}

void AgentDBManager::createUncloseSessionTable()
{
    file().ensure({"uncloseSession",
                   "sessionId VARCHAR(40) primary key, uid VARCHAR(20), name VARCHAR(20), icon VARCHAR(100), "
                   "startTime VARCHAR(20), msgTime VARCHAR(20), content TEXT, workgroupId VARCHAR(40)",
                   /*upgrades*/ {"workgroupId VARCHAR(40) Default ''"}});
}

void AgentDBManager::createAgentMessageTable()
{
    file().ensure({"agentMessage",
                   kMessageColumns,
                   kAgentMessageUpgrades,
                   /*indexes*/
                   {{"_index1", "unique_jid"},
                    {"_index3", "messageid"},
                    {"_index_uniquejid_time", "unique_jid,ztime"},
                    {"_index_uniquejid_sequenceId", "unique_jid,sequenceId"}}});
}

void AgentDBManager::createFileRecevieStatusTable()
{
    file().ensure(kFileReceiveStatus);
}

void AgentDBManager::createFileStatusLocalInfoTable()
{
    file().ensure(kFileStatus);
}

void AgentDBManager::createVideoInfoTable()
{
    file().ensure({"videoinfo", "msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), picUrl VARCHAR(256), "
                                "videoName VARCHAR(256), videoPicName VARCHAR(256)"});
}

void AgentDBManager::createFileDisplayInfoTable()
{
    file().ensure(kFileDisplay);
}
