#pragma once

#include "db/sql/StatementRules.h"
#include "db/sql/Value.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

struct sqlite3_stmt;

namespace sql {

/// The row that a query stands on, by column position. NULL reads as a null text, 0 or false. It reads a statement of
/// SQLite's own as Qt's driver would.
class Row
{
public:
    explicit Row(const QSqlQuery& query) : m_query(&query) {}
    explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

    QVariant value(int column) const;
    QString text(int column) const;
    int integer(int column) const;
    qint64 integer64(int column) const;
    bool isOne(int column) const { return integer64(column) == 1; }
    bool isNonZero(int column) const { return integer64(column) != 0; }

private:
    const QSqlQuery* m_query = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

/// A statement with "?" placeholders, prepared once and run any number of times. Every run finishes it, so it never
/// keeps the read lock. Arguments are bound as Value.h says, and a QVariantList stands for its elements.
///
/// It is prepared at its first run, and not at all while its transaction on the connection could not begin: such a
/// statement never reaches the file, which another process may hold locked.
///
/// On a connection that is not open a statement fails with "database not open". A write is then logged at ERROR from
/// the caller's place, once for the statement, unless its transaction has told so already; a read fails quietly.
///
/// A write outside a transaction takes its turn among the file's writers in this process while it runs (WriteTurn).
class Statement : private StatementRules
{
public:
    Statement(const QSqlDatabase& db, const QString& text, Origin origin = Origin::here());

    template <typename... Arguments>
    Result operator()(const Arguments&... arguments)
    {
        execute(arguments...);
        return finish();
    }

    /// Hands each row to visit(const Row&).
    template <typename Visit, typename... Arguments>
    Result forEach(Visit visit, const Arguments&... arguments)
    {
        if (execute(arguments...)) {
            while (m_query.next())
                visit(Row(m_query));
        }
        return finish();
    }

    /// The first row as read(const Row&) makes it; nothing when there is none or the statement fails.
    template <typename Read, typename... Arguments>
    auto first(Read read, const Arguments&... arguments)
    {
        std::optional<std::invoke_result_t<Read, const Row&>> record;
        if (execute(arguments...) && m_query.next())
            record = read(Row(m_query));
        finish();
        return record;
    }

    /// Whether a row comes back.
    template <typename... Arguments>
    bool exists(const Arguments&... arguments)
    {
        return first([](const Row&) { return true; }, arguments...).has_value();
    }

    /// Binds an argument of the next run, ahead of those that the run itself is given.
    template <typename Argument>
    void bind(const Argument& argument)
    {
        bind(bound(argument));
    }
    void bind(const QVariant& argument);
    void bind(const QVariantList& arguments);

private:
    template <typename... Arguments>
    bool execute(const Arguments&... arguments)
    {
        if (!mayRun([this] { return isPrepared(); }))
            return false;
        (bind(arguments), ...);
        return m_query.exec();
    }

    /// Prepares the statement at the first call that finds it unprepared; false when it cannot be.
    bool isPrepared();
    Result finish();

    QSqlQuery m_query;
    QString m_text;
};

} // namespace sql
