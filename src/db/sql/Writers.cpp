/*
 * Turns lists of columns and values into INSERT and UPDATE statements with placeholders, and runs
 * them. Insert and Update build their SQL from the lists of the first call and keep the statement;
 * later calls only bind, so the order of the columns must stay the same too. Upsert joins the two,
 * and the free functions make such an object for a single use.
 */
#include "db/sql/Writers.h"

#include "db/sql/Transaction.h"

#include <QStringList>

namespace sql {
namespace {

/// Each column followed by the suffix, with the separator between them.
QString listColumns(const Fields& fields, const char* suffix, const char* separator)
{
    QStringList columns;
    for (const Field& field : fields)
        columns.append(QString(field.column) + suffix);
    return columns.join(separator);
}

} // namespace

Fields operator+(Fields first, const Fields& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Result Insert::operator()(const Fields& first, const Fields& second, const Fields& third)
{
    if (!m_statement) {
        const Fields all = first + second + third;
        // Three fields give "?, ?, ?": one mark, then size - 1 times ", ?".
        const QString placeholders = '?' + QString(", ?").repeated(static_cast<int>(all.size()) - 1);
        m_statement.emplace(
            m_db, "INSERT INTO " + m_table + " (" + listColumns(all, "", ", ") + ") VALUES (" + placeholders + ')',
            m_origin);
    }
    // Takes the place of the value in a field marked isNullOnInsert. Update ignores the mark and
    // binds the field's own value.
    const QVariant null = nullable({});
    for (const Fields* list : {&first, &second, &third}) {
        for (const Field& field : *list)
            m_statement->bind(field.isNullOnInsert ? null : field.value);
    }
    return (*m_statement)();
}

Result Update::operator()(const Fields& keys, const Fields& fields)
{
    if (!m_statement) {
        const QString condition = keys.empty() ? QString() : " WHERE " + listColumns(keys, " = ?", " AND ");
        m_statement.emplace(m_db, "UPDATE " + m_table + " SET " + listColumns(fields, " = ?", ", ") + condition,
                            m_origin);
    }
    // The marks of SET stand before those of WHERE, so the fields are bound before the keys: "SET
    // title = ? WHERE id = ?" takes the title, then the id.
    for (const Fields* list : {&fields, &keys}) {
        for (const Field& field : *list)
            m_statement->bind(field.value);
    }
    return (*m_statement)();
}

Result Upsert::operator()(const Fields& keys, const Fields& fields, const Fields& insertOnly)
{
    // A row that is all key has nothing to update; setting its key again still tells whether it exists.
    const Result updated = m_update(keys, fields.empty() ? keys : fields);
    // Inserts only after an update that succeeded and changed no row; a failed update is returned
    // as it is. SQLite counts a matched row as changed even if its values stay the same.
    return !updated || updated.changedRows() > 0 ? updated : m_insert(keys, fields, insertOnly);
}

Result insert(const QSqlDatabase& db, const QString& table, const Fields& fields, Origin origin)
{
    return Insert(db, table, origin)(fields);
}

Result update(const QSqlDatabase& db, const QString& table, const Fields& keys, const Fields& fields, Origin origin)
{
    return Update(db, table, origin)(keys, fields);
}

Result upsert(const QSqlDatabase& db, const QString& table, const Fields& keys, const Fields& fields,
              const Fields& insertOnly, Origin origin)
{
    Transaction transaction(db, origin);
    const Result written = Upsert(transaction, table, origin)(keys, fields, insertOnly);
    // The commit's result replaces the write's, so a failure to commit reaches the caller as well.
    if (written)
        return transaction.commit();
    // The caller holds the failure, and logs it as it wishes.
    transaction.leaveFailuresToCaller();
    return written;
}

} // namespace sql
