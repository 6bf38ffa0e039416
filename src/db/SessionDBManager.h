#pragma once

#include "db/ManagedFile.h"

/// sessionManager.db: the markers, settings and groups of an account's sessions.
class SessionDBManager : public ManagedFile<DatabaseFile::sessions>
{
public:
    /// Opens or creates the file and makes a new session worker; see DB::openDB for the order and the folder. A new
    /// file takes over the session rows of basicInfo.db. A failure shows only in getDatabase.
    static void openDB(const QString& accountId, const QString& baseFolder);
    static void closeDB();

    /// The write getter: the calling thread's pooled connection.
    static QSqlDatabase getThreadDatabase();

    /// Creates or upgrades all six tables.
    static void createTable();
    static void createLastTimeTable();
    static void createMessageUnreadSessionTable();
    static void createMessageSessionTable();
    static void createSessionsInsideGroupTable();
    static void createSessionSettingTable();
    static void createSessionGroupsTable();

    /// Copies the session rows that older clients kept in basicInfo.db.
    static void copyDataFromBasicInfo(const QString& basicInfoPath);
};
