#include "db/sql/Statement.h"

#include <QSqlDriver>
#include <QSqlError>

namespace sql {

// The query is made from the driver: given an invalid connection, QSqlQuery would turn to the default one.
Statement::Statement(const QSqlDatabase& db, const QString& text, Origin origin)
    : StatementRules(db, text, origin), m_query(db.driver()->createResult()), m_text(text)
{
}

void Statement::bind(const QVariant& argument)
{
    if (!refusal() && isPrepared())
        m_query.addBindValue(argument);
}

void Statement::bind(const QVariantList& arguments)
{
    for (const QVariant& argument : arguments)
        bind(argument);
}

bool Statement::isPrepared()
{
    if (m_isPrepareDue) {
        m_isPrepareDue = false;
        m_query.setForwardOnly(true);
        if (!m_query.prepare(wellFormed(m_text)))
            m_prepared = Result::failure(m_query.lastError().text());
    }
    return m_prepared;
}

Result Statement::finish()
{
    if (!hasRun())
        return notRun();

    const QSqlError error = m_query.lastError();
    const bool isWrite = !m_query.isSelect();
    const int changedRows = isWrite ? m_query.numRowsAffected() : 0;
    m_query.finish();
    return ran(error, isWrite, changedRows);
}

} // namespace sql
