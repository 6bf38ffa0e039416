#include "db/Table.h"

#include "db/sql/Sql.h"

QString columnName(const char* definition)
{
    return QString(definition).section(' ', 0, 0);
}

sql::Result createTable(const QSqlDatabase& db, const Table& table)
{
    const sql::Result created = sql::run(db, "CREATE TABLE " + sql::identifier(table.name) + '(' + table.columns + ')');
    if (created) {
        for (const Index& index : table.indexes)
            createIndex(db, table.name, index);
    }
    return created;
}

void addColumn(const QSqlDatabase& db, const QString& table, const char* definition)
{
    sql::run(db, "ALTER TABLE " + sql::identifier(table) + " ADD " + definition);
}

void createIndex(const QSqlDatabase& db, const QString& table, const Index& index)
{
    sql::run(db, "CREATE INDEX " + sql::identifier(table + index.suffix) + " on " + sql::identifier(table) + '(' +
                     index.columns + ')');
}

bool tableExists(const QSqlDatabase& db, const QString& table)
{
    return sql::exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", table);
}

bool tableMentions(const QSqlDatabase& db, const QString& table, const QString& word)
{
    return sql::exists(db,
                       "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE AND sql LIKE ?",
                       table, sql::containing(word));
}

bool tableHasColumn(const QSqlDatabase& db, const QString& table, const QString& column)
{
    return sql::exists(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", table, column);
}

bool isTableWritable(const QSqlDatabase& db, const QString& table, const char* keyColumn)
{
    constexpr char kProbeKey[] = "checkid";
    // How older drivers say that the row is there already, which is no sign of a file that cannot be written.
    constexpr char kDuplicateKey[] = "column id is not unique 不能获取行";

    sql::Statement removeProbe(db, "DELETE FROM " + table + " WHERE " + keyColumn + " = ?");
    removeProbe(kProbeKey);
    const sql::Result inserted = sql::insert(db, table, {{keyColumn, kProbeKey}});
    if (!inserted && inserted.error() != kDuplicateKey)
        return false;

    removeProbe(kProbeKey);
    return true;
}

bool replaceInColumn(const QSqlDatabase& db, const QString& table, const QString& column, const QString& from,
                     const QString& to)
{
    const QString quotedTable = sql::identifier(sql::unquoted(table));
    const QString quotedColumn = sql::identifier(sql::unquoted(column));
    return sql::run(db, "UPDATE " + quotedTable + " SET " + quotedColumn + " = REPLACE(" + quotedColumn + ", ?, ?)",
                    from, to);
}
