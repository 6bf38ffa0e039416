#pragma once

// The shapes that store operations share, so that each is little more than its SQL and its arguments. On a connection
// that is not open every one of them fails, the readers quietly (see Statement).

#include "db/sql/Quoting.h"
#include "db/sql/Statement.h"
#include "db/sql/Transaction.h"
#include "db/sql/Writers.h"

#include <QList>
#include <QStringList>

namespace sql {

/// A statement's text with the place in the source that gives it.
struct PlacedText
{
    template <typename Text, typename = std::enable_if_t<std::is_convertible_v<const Text&, QString>>>
    PlacedText(const Text& text, Origin origin = Origin::here()) : text(text), origin(origin)
    {
    }

    QString text;
    Origin origin;
};

/// Runs a statement once.
template <typename... Arguments>
Result run(const QSqlDatabase& db, const PlacedText& statement, const Arguments&... arguments)
{
    return Statement(db, statement.text, statement.origin)(arguments...);
}

/// Hands each row to visit(const Row&).
template <typename Visit, typename... Arguments>
Result forEach(const QSqlDatabase& db, Visit visit, const QString& statement, const Arguments&... arguments)
{
    return Statement(db, statement).forEach(visit, arguments...);
}

/// Every row as read(const Row&) makes it, in a QList unless another container is named: sql::rows<QVector>(...).
template <template <typename> class Container = QList, typename Read, typename... Arguments>
auto rows(const QSqlDatabase& db, Read read, const QString& statement, const Arguments&... arguments)
{
    Container<std::invoke_result_t<Read, const Row&>> records;
    const auto append = [&](const Row& row) { records.append(read(row)); };
    forEach(db, append, statement, arguments...);
    return records;
}

/// The first row as read(const Row&) makes it; nothing when there is none or the statement fails.
template <typename Read, typename... Arguments>
auto first(const QSqlDatabase& db, Read read, const QString& statement, const Arguments&... arguments)
{
    return Statement(db, statement).first(read, arguments...);
}

/// Whether a row comes back.
template <typename... Arguments>
bool exists(const QSqlDatabase& db, const QString& statement, const Arguments&... arguments)
{
    return Statement(db, statement).exists(arguments...);
}

/// The first column of the first row; invalid, which converts to "" and 0, when there is no row.
template <typename... Arguments>
QVariant scalar(const QSqlDatabase& db, const QString& statement, const Arguments&... arguments)
{
    const auto firstColumn = [](const Row& row) { return row.value(0); };
    return first(db, firstColumn, statement, arguments...).value_or(QVariant());
}

/// The first column of the first row as text; empty when there is no row.
template <typename... Arguments>
QString text(const QSqlDatabase& db, const QString& statement, const Arguments&... arguments)
{
    return scalar(db, statement, arguments...).toString();
}

/// The same, with a fallback for a missing row and for an empty text alike.
template <typename... Arguments>
QString textOr(const QString& fallback, const QSqlDatabase& db, const QString& statement, const Arguments&... arguments)
{
    const QString found = text(db, statement, arguments...);
    return found.isEmpty() ? fallback : found;
}

/// The first column of every row as text.
template <typename... Arguments>
QStringList texts(const QSqlDatabase& db, const QString& statement, const Arguments&... arguments)
{
    const auto firstColumn = [](const Row& row) { return row.text(0); };
    return rows(db, firstColumn, statement, arguments...);
}

} // namespace sql
