#include "db/sql/Transaction.h"

#include "db/sql/Statement.h"

#include <QSqlDriver>

#include <map>

namespace sql {
namespace {

/// A transaction that this thread has open on a connection.
struct OpenTransaction
{
    Result outcome = Result::success(); ///< A success until SQLite gives the transaction up, or it cannot begin.
    bool isRefused = false;             ///< It could not begin, so that no statement of it may run.
};

thread_local std::map<const QSqlDriver*, OpenTransaction> openTransactions;

Result execute(const QSqlDatabase& db, const char* statement)
{
    return Statement(db, statement)();
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db, Origin origin) : m_db(db), m_driver(db.driver()), m_origin(origin)
{
    const auto outer = openTransactions.find(m_driver);
    m_isNested = outer != openTransactions.end();
    if (m_isNested && outer->second.isRefused) {
        m_outcome = outer->second.outcome;
        return;
    }

    m_outcome = execute(db, m_isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    m_isActive = m_outcome;
    if (m_isNested)
        return;
    if (m_isActive) {
        openTransactions.emplace(m_driver, OpenTransaction());
    } else if (m_driver->hasFeature(QSqlDriver::Transactions)) {
        // Run singly, each statement would wait for the lock again, and a part of the batch would be stored.
        m_outcome = m_outcome.orLog("sql::Transaction::Transaction(),ERROR:开始事务失败", m_origin).asLogged();
        openTransactions.emplace(m_driver, OpenTransaction{m_outcome, /*isRefused*/ true});
        m_isRefusing = true;
    }
}

Transaction::~Transaction()
{
    if (m_isActive)
        rollBack();
    else if (m_isRefusing)
        end();
}

Result Transaction::commit()
{
    if (!m_isActive) {
        if (m_isRefusing)
            end();
        return m_outcome;
    }

    m_outcome = openTransactions.at(m_driver).outcome;
    if (m_outcome)
        m_outcome = execute(m_db, m_isNested ? "RELEASE nested" : "COMMIT");
    if (m_outcome.orLog("sql::Transaction::commit(),ERROR:提交事务失败", m_origin))
        end();
    else
        rollBack();
    return m_outcome;
}

const Result* Transaction::refusal(const QSqlDriver* driver)
{
    const auto open = openTransactions.find(driver);
    return open != openTransactions.end() && open->second.isRefused ? &open->second.outcome : nullptr;
}

void Transaction::noteFailure(const QSqlDriver* driver, const Result& failure)
{
    // BEGIN succeeds only if SQLite has rolled the transaction back. The new one then catches the rest of the batch,
    // which would otherwise be stored without its beginning.
    const auto open = openTransactions.find(driver);
    if (open != openTransactions.end() && !open->second.isRefused && QSqlQuery(driver->createResult()).exec("BEGIN"))
        open->second.outcome = failure;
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
    m_isRefusing = false;
    if (!m_isNested)
        openTransactions.erase(m_driver);
}

} // namespace sql
