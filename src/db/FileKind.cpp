/*
 * Binds each database file's name and connection prefixes to the GlobalData accessors, UserConfig
 * path member and set-up functions that serve it, as constant data that other code reads by index
 * or by row.
 */
#include "db/FileKind.h"

#include "context/GlobalData.h"
#include "context/UserConfig.h"
#include "db/DBConnectPool.h"

// Rows must stand in FileIndex order: kDuuFile is 3, so duuInfo.db is the fourth row. Values are
// matched to FileKind's fields by position, so swapping two of the same type still compiles. A row
// too many fails to compile, but one too few leaves a last row of null pointers. UserInfo.db has a
// null pathKey, for which OpenAccount::Record::pathOf returns an empty path.
const FileKind kFileKinds[kFileKindCount] = {
    {"agentDataNew.db", "VelmoraIMAgent", AgentMsgThread, "AgentMsgThread", &UserConfig::agentDbPath,
     &GlobalData::getAgentDatabase, &GlobalData::setAgentDatabase, true, &remakeTables::agent, nullptr},
    {"UserInfo.db", "VelmoraIMUser", kNotPooled, nullptr, nullptr, &GlobalData::getUserInfoDatabase,
     &GlobalData::setUserInfoDatabase, false, &remakeTables::allUsers, nullptr},
    {"sessionManager.db", "VelmoraIMSession", SessionMrgThread, "SessionMrgThread", &UserConfig::sessionDbPath,
     &GlobalData::getSessionDatabase, &GlobalData::setSessionDatabase, true, &remakeTables::sessions,
     &newWorker::sessions},
    {"duuInfo.db", "VelmoraIMDuu", DuuMsgThread, "DuuMsgThread", &UserConfig::duuDbPath, &GlobalData::getDuuDatabase,
     &GlobalData::setDuuDatabase, true, &remakeTables::duu, &newWorker::duu},
    {"basicInfo.db", "VelmoraIMBasicInfo", BasicInfoThread, "BasicInfoThread", &UserConfig::basicInfoDbPath,
     &GlobalData::getBasicInfoDatabase, &GlobalData::setBasicInfoDatabase, true, &remakeTables::basicInfo,
     &newWorker::basicInfo},
    {"localDataNew.db", "VelmoraIMMessageRecord", MessageRecordThread, "MessageRecordThread",
     &UserConfig::messageDbPath, &GlobalData::getMessageDatabase, &GlobalData::setMessageDatabase, true,
     &remakeTables::messages, &newWorker::messages},
};
