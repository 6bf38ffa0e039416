#pragma once

#include "db/DatabaseFile.h"

/// The static operations that the managers of an account's files share; see DatabaseFile for what each does.
template <DatabaseFile& (*File)()>
class ManagedFile
{
public:
    /// The read getter: the main connection on the thread that opened the file, a connection of its own on any other,
    /// and an invalid one while the file is closed.
    static QSqlDatabase getDatabase() { return file().connection(); }

    static void loadTableSchema() { file().loadSchema(); }
    static bool isExistTable(const QString& table) { return file().hasTable(table); }
    /// A substring test on the table's CREATE text.
    static bool isExistColumn(const QString& table, const QString& column) { return file().hasColumn(table, column); }
    static bool isExistIndex(const QString& table, const QString& suffix) { return file().hasIndex(table, suffix); }

protected:
    static DatabaseFile& file() { return File(); }
};
