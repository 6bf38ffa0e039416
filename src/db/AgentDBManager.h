#pragma once

#include "db/ManagedFile.h"

/// agentDataNew.db: the workspace of a customer-service agent.
class AgentDBManager : public ManagedFile<DatabaseFile::agent>
{
public:
    /// Stores the file's path in the registered UserConfig, then opens or creates the file unless it is open already;
    /// see DB::openDB for the order and the folder. A failure shows only in getDatabase.
    static void openDB(const QString& unused, const QString& accountId, const QString& baseFolder);
    static void closeDB() { file().close(); }

    /// The write getter. This file uses no pooled connection.
    static QSqlDatabase getThreadDatabase() { return getDatabase(); }

    /// Takes a name as it stands in a statement. A table that was found once is remembered until the file closes.
    static bool isTableExistCached(const QString& table);
    /// The same, asked of the given connection and not remembered: inside a batch, which a roll-back may undo.
    static bool isTableKnownOrPresent(const QSqlDatabase& db, const QString& table);
    static void cacheExistingTable(const QString& table);

    /// Creates or upgrades all seven tables.
    static void createTable();
    static void createLatestFriendTable();
    static void createUncloseSessionTable();
    static void createAgentMessageTable();
    static void createFileRecevieStatusTable();
    static void createFileStatusLocalInfoTable();
    static void createVideoInfoTable();
    static void createFileDisplayInfoTable();
};
