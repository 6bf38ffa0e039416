#pragma once

// INSERT, UPDATE and upsert, written as columns beside their values:
//
//     sql::upsert(db, "bookmark", {{"id", id}}, {{"title", title}, {"folder", folder}});

#include "db/sql/Statement.h"

#include <optional>
#include <vector>

namespace sql {

/// A text that, when null, is NULL in a new row and '' in an updated one.
struct NullOnInsert
{
    QString text;
};

/// A column and its value, which is bound as Value.h says.
struct Field
{
    template <typename Value>
    Field(const char* column, const Value& value) : column(column), value(bound(value))
    {
    }
    Field(const char* column, const NullOnInsert& value)
        : column(column), value(bound(value.text)), isNullOnInsert(value.text.isNull())
    {
    }

    const char* column;
    QVariant value;
    bool isNullOnInsert = false;
};

using Fields = std::vector<Field>;

Fields operator+(Fields first, const Fields& second);

// The three classes serve a batch. Each prepares its statement at the first call, so every call must name the same
// columns.

class Insert
{
public:
    Insert(const QSqlDatabase& db, const QString& table, Origin origin = Origin::here())
        : m_db(db), m_table(table), m_origin(origin)
    {
    }

    /// The lists together are the row.
    Result operator()(const Fields& first, const Fields& second = {}, const Fields& third = {});

private:
    QSqlDatabase m_db;
    QString m_table;
    Origin m_origin;
    std::optional<Statement> m_statement;
};

/// Sets the fields in the rows that have the keys; without keys, in every row.
class Update
{
public:
    Update(const QSqlDatabase& db, const QString& table, Origin origin = Origin::here())
        : m_db(db), m_table(table), m_origin(origin)
    {
    }

    Result operator()(const Fields& keys, const Fields& fields);

private:
    QSqlDatabase m_db;
    QString m_table;
    Origin m_origin;
    std::optional<Statement> m_statement;
};

/// An Update, then an Insert if no row had the keys. Columns that it does not name keep their values, and so do the
/// insertOnly fields of a row that exists.
class Upsert
{
public:
    Upsert(const QSqlDatabase& db, const QString& table, Origin origin = Origin::here())
        : m_update(db, table, origin), m_insert(db, table, origin)
    {
    }

    Result operator()(const Fields& keys, const Fields& fields, const Fields& insertOnly = {});

private:
    Update m_update;
    Insert m_insert;
};

// The same for a single row.

Result insert(const QSqlDatabase& db, const QString& table, const Fields& fields, Origin origin = Origin::here());
Result update(const QSqlDatabase& db, const QString& table, const Fields& keys, const Fields& fields,
              Origin origin = Origin::here());
/// Runs in a transaction, so that two writers of one key cannot both insert.
Result upsert(const QSqlDatabase& db, const QString& table, const Fields& keys, const Fields& fields,
              const Fields& insertOnly = {}, Origin origin = Origin::here());

} // namespace sql
