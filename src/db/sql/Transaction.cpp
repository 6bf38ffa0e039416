#include "db/sql/Transaction.h"

#include "db/sql/Statement.h"

#include <QSqlDriver>

#include <map>

namespace sql {
namespace {

/// The connections on which this thread has a transaction open. Each is a success until SQLite gives it up.
thread_local std::map<const QSqlDriver*, Result> openTransactions;

Result execute(const QSqlDatabase& db, const char* statement)
{
    return Statement(db, statement)();
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db, Origin origin)
    : m_db(db), m_driver(db.driver()), m_origin(origin), m_isNested(openTransactions.count(m_driver) != 0),
      m_outcome(execute(db, m_isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE")), m_isActive(m_outcome)
{
    if (m_isActive && !m_isNested)
        openTransactions.emplace(m_driver, Result::success());
}

Transaction::~Transaction()
{
    if (m_isActive)
        rollBack();
}

Result Transaction::commit()
{
    if (!m_isActive)
        return m_outcome;

    m_outcome = openTransactions.at(m_driver);
    if (m_outcome)
        m_outcome = execute(m_db, m_isNested ? "RELEASE nested" : "COMMIT");
    if (m_outcome.orLog("sql::Transaction::commit(),ERROR:提交事务失败", m_origin))
        end();
    else
        rollBack();
    return m_outcome;
}

void Transaction::noteFailure(const QSqlDriver* driver, const Result& failure)
{
    // BEGIN succeeds only if SQLite has rolled the transaction back. The new one then catches the rest of the batch,
    // which would otherwise be stored without its beginning.
    const auto open = openTransactions.find(driver);
    if (open != openTransactions.end() && QSqlQuery(driver->createResult()).exec("BEGIN"))
        open->second = failure;
}

void Transaction::rollBack()
{
    end(); // First, or a ROLLBACK that fails would begin a transaction.
    if (m_isNested) {
        execute(m_db, "ROLLBACK TO nested");
        execute(m_db, "RELEASE nested");
    } else {
        execute(m_db, "ROLLBACK");
    }
}

void Transaction::end()
{
    m_isActive = false;
    if (!m_isNested)
        openTransactions.erase(m_driver);
}

} // namespace sql
