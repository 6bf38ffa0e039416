#pragma once

#include "db/sql/Result.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

/// An index, which is named by its table's name followed by the suffix.
struct Index
{
    const char* suffix;
    const char* columns;
};

/// A table in its stored form. Other builds of the client open the same files, so none of this may change.
struct Table
{
    QString name; ///< Unquoted.
    const char* columns;
    /// The columns that an older table may lack, each as it is added. Some differ from their definition in columns;
    /// files of both forms exist.
    std::vector<const char*> upgrades = {};
    /// Made together with the table, and never later.
    std::vector<Index> indexes = {};
};

/// The name in a column's definition.
QString columnName(const char* definition);

/// Creates the table and then its indexes; the result is the table's.
sql::Result createTable(const QSqlDatabase& db, const Table& table);
void addColumn(const QSqlDatabase& db, const QString& table, const char* definition);
void createIndex(const QSqlDatabase& db, const QString& table, const Index& index);

// These take an unquoted name, and find the table as SQLite does: without regard to the case of ASCII letters.

/// Asks the file for a table of that name.
bool tableExists(const QSqlDatabase& db, const QString& table);
/// Asks the file whether the table's CREATE text holds the word, in any case.
bool tableMentions(const QSqlDatabase& db, const QString& table, const QString& word);
/// Asks the file whether the table has a column of that very name, in any case, as SQLite compares column names.
bool tableHasColumn(const QSqlDatabase& db, const QString& table, const QString& column);

/// Whether a row can be written: inserts one with the key "checkid", and deletes it again.
bool isTableWritable(const QSqlDatabase& db, const QString& table, const char* keyColumn);

/// Replaces one text by another inside a column, in every row.
bool replaceInColumn(const QSqlDatabase& db, const QString& table, const QString& column, const QString& from,
                     const QString& to);
