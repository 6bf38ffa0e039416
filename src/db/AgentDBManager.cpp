/*
 * Answers whether a table exists from the names remembered in the global context, and asks the
 * database only when the name is not among them.
 */
#include "db/AgentDBManager.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "db/sql/Quoting.h"

bool AgentDBManager::isTableExistCached(const QString& table)
{
    const bool exists = isTableKnownOrPresent(getDatabase(), table);
    if (exists)
        cacheExistingTable(table);
    return exists;
}

bool AgentDBManager::isTableKnownOrPresent(const QSqlDatabase& db, const QString& table)
{
    const GlobalData* const context = CommonFun::getGlobalData();
    return (context && context->containsAgentTable(table)) || tableExists(db, sql::unquoted(table));
}

void AgentDBManager::cacheExistingTable(const QString& table)
{
    // Without a context nothing is remembered, and the next check asks the database again.
    if (GlobalData* const context = CommonFun::getGlobalData())
        context->addAgentTable(table);
}
