#include "db/sql/StatementRules.h"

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

StatementRules::StatementRules(const QSqlDatabase& db, const QString& text, Origin origin)
    : m_driver(db.driver()), m_isPrepareDue(db.isOpen())
{
    if (!isRead(text))
        m_writer = Writer::of(m_driver);
    if (db.isOpen())
        return;
    m_prepared = notOpen();
    // A write that cannot run is told, unless the transaction that it belongs to has told why already.
    if (!refusal() && !isRead(text))
        m_prepared = m_prepared.orLog("sql::Statement,ERROR:" + text.left(60), origin).asLogged();
}

bool StatementRules::takeTurn()
{
    if (!m_writer.file)
        return true;
    m_pagesWrittenBefore = pagesWrittenIfAnyFailureGoesOn(m_driver);
    m_turn.emplace(m_writer);
    if (m_turn->outcome())
        return true;
    m_turnFailure = m_turn->outcome();
    m_turn.reset();
    m_refusal = &m_turnFailure;
    return false;
}

const Result* StatementRules::refusal() const
{
    return Transaction::refusal(m_driver);
}

Result StatementRules::notRun() const
{
    if (m_refusal)
        return *m_refusal;
    return m_prepared.isLogged() ? m_prepared : Transaction::noteFailure(m_driver, m_prepared);
}

Result StatementRules::ran(const QSqlError& error, bool isWrite, int changedRows)
{
    m_turn.reset();
    if (!error.isValid()) {
        if (isWrite)
            afterWrite(m_driver, m_pagesWrittenBefore);
        return Result::success(changedRows);
    }
    return Transaction::noteFailure(m_driver, failureOf(error, m_driver));
}

} // namespace sql
