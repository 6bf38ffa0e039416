#include "db/sql/Statement.h"

#include "db/sql/MovedFile.h"
#include "db/sql/Transaction.h"

#include <QSqlDriver>
#include <QSqlError>

namespace sql {

// The query is made from the driver: given an invalid connection, QSqlQuery would turn to the default one.
Statement::Statement(const QSqlDatabase& db, const QString& text)
    : m_query(db.driver()->createResult()), m_prepared(prepare(db, text))
{
}

void Statement::bind(const QVariant& argument)
{
    if (m_prepared)
        m_query.addBindValue(argument);
}

void Statement::bind(const QVariantList& arguments)
{
    for (const QVariant& argument : arguments)
        bind(argument);
}

Result Statement::prepare(const QSqlDatabase& db, const QString& text)
{
    if (!db.isOpen())
        return Result::failure(QStringLiteral("database not open"));

    m_query.setForwardOnly(true);
    return m_query.prepare(wellFormed(text)) ? Result::success() : Result::failure(m_query.lastError().text());
}

const Result* Statement::refusal() const
{
    return Transaction::refusal(m_query.driver());
}

Result Statement::finish()
{
    if (m_refusal)
        return *m_refusal;
    if (!m_prepared)
        return m_prepared;

    const QSqlError error = m_query.lastError();
    const int changedRows = m_query.isSelect() ? 0 : m_query.numRowsAffected();
    m_query.finish();
    if (!error.isValid())
        return Result::success(changedRows);

    const Result failure = failureOf(error, m_query.driver());
    Transaction::noteFailure(m_query.driver(), failure);
    return failure;
}

} // namespace sql
