// The tables of basicInfo.db: customer service.
#include "db/DB.h"

namespace {

constexpr char kQuickReplyColumns[] =
    "quikrplyId VARCHAR(40) primary key, quikrplyIsGrp INT, quikrplyName VARCHAR(20), "
    "quikrplyCont VARCHAR(20), quikrplyPId VARCHAR(20)";

} // namespace

void DB::createCsAgentInfoTable()
{
    file().ensure({"cs_agentInfo",
                   "agentJid VARCHAR(20) primary key, name VARCHAR(20), userName VARCHAR(20), "
                   "workGroupId VARCHAR(20), channelId VARCHAR(20), iconName VARCHAR(50), status INT, maxChats INT, "
                   "version INT64"});
}

void DB::createCsChannelTable()
{
    file().ensure({"cs_channel",
                   "channelId VARCHAR(20) primary key, channelName VARCHAR(20), photoName VARCHAR(100), "
                   "welcome TEXT, status INT, allowClose INT, version INT64, allowOpen INT, isAgentFormExist INT, "
                   "isEnableRobot INT, namePY VARCHAR(100), robotNickName VARCHAR(100), robotICon VARCHAR(100)",
                   /*upgrades*/
                   {"isAgentFormExist INT", "isEnableRobot INT", "namePY VARCHAR(100)",
                    "robotNickName VARCHAR(100) NOT NULL Default ''", "robotICon VARCHAR(100) NOT NULL Default ''"}});
}

void DB::createCsWorkgroupTable()
{
    file().ensure({"cs_workgroup",
                   "workgroupId VARCHAR(40) primary key, workgroupName VARCHAR(20), channelId VARCHAR(20), "
                   "welcome VARCHAR(1000)",
                   /*upgrades*/ {"welcome VARCHAR(1000)"}});
}

void DB::createCsQuikRplyTable()
{
    file().ensure({"cs_quikrply", kQuickReplyColumns});
}

void DB::createCsAgentSessionTable()
{
    file().ensure({"cs_agent_session", "sessionId VARCHAR(40) primary key, agentSessionId VARCHAR(50)"});
}

void DB::createCsCommentTable()
{
    file().ensure({"cs_comment", "agentSessionId VARCHAR(40) primary key"});
}

void DB::createCsChatSummaryTable()
{
    file().ensure({"cs_chatsummary", "chatsumId VARCHAR(40) primary key, chatsumIsGrp INT, chatsumName VARCHAR(20), "
                                     "chatsumCont VARCHAR(20), chatsumPId VARCHAR(20)"});
}

void DB::createCsChannelQuikRplyTable()
{
    file().ensure({"cs_channelquikrply", kQuickReplyColumns});
}

void DB::createCsTopChannelIdListTable()
{
    file().ensure({"cs_topchannelIdlist", "UserID VARCHAR(100) primary key, TopChannelList VARCHAR(200)"});
}

void DB::createCsChatSumTable()
{
    file().ensure({"cs_chatsum", "agentSessionId VARCHAR(40) primary key"});
}

void DB::createCsChatAndQuickVersionTable()
{
    file().ensure({"cs_chatandquickversion",
                   "jid VARCHAR(40) primary key, ChatSumVersion VARCHAR(20), QuickRplyVersion VARCHAR(20), "
                   "ChnelQuickRplyVersion VARCHAR(20)"});
}
