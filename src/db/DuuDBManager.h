#pragma once

#include "db/ManagedFile.h"

/// duuInfo.db: an account's duu messages.
class DuuDBManager : public ManagedFile<DatabaseFile::duu>
{
public:
    /// Opens or creates the file and makes a new duu worker, which lives on the application's thread; see DB::openDB
    /// for the order and the folder. A new file takes over the duu rows of basicInfo.db. A failure shows only in
    /// getDatabase.
    static void openDB(const QString& accountId, const QString& baseFolder);
    static void closeDB() { file().close(); }

    /// The write getter. This file uses no pooled connection.
    static QSqlDatabase getThreadDatabase() { return getDatabase(); }

    /// Creates or upgrades all three tables.
    static void createTable();
    static void createLastTimeTable();
    static void createDuuMsgTables();

    /// Copies the duu rows that older clients kept in basicInfo.db.
    static void copyDataFromBasicInfo(const QString& basicInfoPath);
};
