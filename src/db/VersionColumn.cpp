#include "db/VersionColumn.h"

#include "db/DB.h"
#include "db/sql/Sql.h"

bool VersionColumn::save(const QSqlDatabase& db, const QString& key, const QString& version) const
{
    const sql::Fields keys = keyColumn ? sql::Fields{{keyColumn, key}} : sql::Fields();
    return sql::upsert(db, table, keys, {{column, sql::NullOnInsert{version}}});
}

std::optional<QString> VersionColumn::read(const QString& key) const
{
    const auto version = [](const sql::Row& row) { return row.text(0); };
    const QString select = QString("SELECT %1 FROM %2").arg(column, table);
    return keyColumn ? sql::first(DB::getDatabase(), version, select + " WHERE " + keyColumn + " = ?", key)
                     : sql::first(DB::getDatabase(), version, select);
}
