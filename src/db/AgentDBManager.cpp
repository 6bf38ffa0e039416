#include "db/AgentDBManager.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "db/sql/Quoting.h"

bool AgentDBManager::isTableExistCached(const QString& table)
{
    const GlobalData* const context = CommonFun::getGlobalData();
    if (context && context->containsAgentTable(table))
        return true;

    const bool exists = tableExists(getDatabase(), sql::unquoted(table));
    if (exists)
        cacheExistingTable(table);
    return exists;
}

void AgentDBManager::cacheExistingTable(const QString& table)
{
    if (GlobalData* const context = CommonFun::getGlobalData())
        context->addAgentTable(table);
}
