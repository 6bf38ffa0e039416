#include "db/account/BasicInfoSource.h"

#include "db/sql/Sql.h"

namespace {

constexpr char kLastTimeTable[] = "last_time";

} // namespace

BasicInfoSource::BasicInfoSource(const QSqlDatabase& target, const QString& basicInfoPath)
    : m_target(target),
      m_isAttachedHere(!sql::exists(m_target, "SELECT 1 FROM pragma_database_list WHERE name = 'basicInfo'"))
{
    if (m_isAttachedHere)
        sql::run(m_target, "ATTACH DATABASE ? AS basicInfo", basicInfoPath);
}

BasicInfoSource::~BasicInfoSource()
{
    if (m_isAttachedHere)
        sql::run(m_target, "DETACH DATABASE basicInfo");
}

bool BasicInfoSource::holdsAny(const TakenOver& rows) const
{
    // A source that cannot be read is taken for one that holds them: its copy then tells why.
    QStringList tables;
    const auto keep = [&tables](const sql::Row& row) { tables.append(row.text(0)); };
    if (!sql::forEach(m_target, keep, "SELECT name FROM basicInfo.sqlite_master WHERE type = 'table'"))
        return true;
    bool holds = false;
    const auto found = [&holds](const sql::Row&) { holds = true; };
    const auto holdsRows = [&](const QString& table, const QString& select) {
        return tables.contains(table, Qt::CaseInsensitive) && (!sql::forEach(m_target, found, select) || holds);
    };
    if (holdsRows(kLastTimeTable, "SELECT 1 FROM basicInfo.last_time WHERE sessionId IN " + sql::list(rows.stamps)))
        return true;
    for (const Table* table : rows.tables) {
        if (holdsRows(table->name, "SELECT 1 FROM basicInfo." + sql::identifier(table->name) + " LIMIT 1"))
            return true;
    }
    return false;
}

void BasicInfoSource::copy(const TakenOver& rows) const
{
    copyStamps(rows.stamps);
    for (const Table* table : rows.tables)
        copy(*table);
}

void BasicInfoSource::copyStamps(const QStringList& keys) const
{
    sql::run(m_target, "INSERT OR REPLACE INTO main.last_time (sessionId, lastTime)"
                       " SELECT sessionId, lastTime FROM basicInfo.last_time WHERE sessionId IN " +
                           sql::list(keys))
        .expecting(sql::Expected::MissingTable);
}

void BasicInfoSource::copy(const Table& table) const
{
    QStringList copied = columns(table.name, "main");
    const QStringList inSource = columns(table.name, "basicInfo");
    for (const char* upgrade : table.upgrades) {
        if (!inSource.contains(columnName(upgrade), Qt::CaseInsensitive))
            copied.removeOne(columnName(upgrade));
    }

    if (copied.isEmpty())
        return; // The table could not be made.
    const QString list = copied.join(", ");
    sql::run(m_target,
             "INSERT INTO main." + table.name + " (" + list + ") SELECT " + list + " FROM basicInfo." + table.name)
        .expecting(sql::Expected::MissingTable);
}

QStringList BasicInfoSource::columns(const QString& table, const QString& schema) const
{
    return sql::texts(m_target, "SELECT name FROM pragma_table_info(?, ?)", table, schema);
}
