#include "db/sql/Statement.h"

#include "db/sql/MovedFile.h"
#include "db/sql/Transaction.h"

#include <QSqlDriver>
#include <QSqlError>

namespace sql {

namespace {

/// Whether a statement only reads, which on a connection that is not open fails quietly.
bool isRead(const QString& text)
{
    const QString start = text.trimmed().left(6);
    return start.compare("SELECT", Qt::CaseInsensitive) == 0 || start.startsWith("WITH", Qt::CaseInsensitive) ||
           (start.compare("PRAGMA", Qt::CaseInsensitive) == 0 && !text.contains('='));
}

} // namespace

// The query is made from the driver: given an invalid connection, QSqlQuery would turn to the default one.
Statement::Statement(const QSqlDatabase& db, const QString& text, Origin origin)
    : m_query(db.driver()->createResult()), m_text(text), m_isPrepareDue(db.isOpen())
{
    if (!isRead(text))
        m_writer = Writer::of(db.driver());
    if (db.isOpen())
        return;
    m_prepared = Result::failure(QStringLiteral("database not open"));
    // A write that cannot run is told, unless the transaction that it belongs to has told why already.
    if (!refusal() && !isRead(text))
        m_prepared = m_prepared.orLog("sql::Statement,ERROR:" + text.left(60), origin).asLogged();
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
            m_prepared = Result::failure(m_query.lastError().text(), m_query.lastError().nativeErrorCode().toInt());
    }
    return m_prepared;
}

bool Statement::takeTurn()
{
    if (!m_writer.file)
        return true;
    m_turn.emplace(m_writer);
    if (m_turn->outcome())
        return true;
    m_turnFailure = m_turn->outcome();
    m_turn.reset();
    m_refusal = &m_turnFailure;
    return false;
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
        return m_prepared.isLogged() ? m_prepared : Transaction::noteFailure(m_query.driver(), m_prepared);

    const QSqlError error = m_query.lastError();
    const bool isWrite = !m_query.isSelect();
    const int changedRows = isWrite ? m_query.numRowsAffected() : 0;
    m_query.finish();
    m_turn.reset();
    if (!error.isValid()) {
        if (isWrite)
            afterWrite(m_query.driver());
        return Result::success(changedRows);
    }

    return Transaction::noteFailure(m_query.driver(), failureOf(error, m_query.driver()));
}

} // namespace sql
