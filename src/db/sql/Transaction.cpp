#include "db/sql/Transaction.h"

#include "db/sql/Statement.h"

#include <set>

namespace sql {
namespace {

/// The connections on which this thread has a transaction open.
thread_local std::set<const QSqlDriver*> inTransaction;

Result execute(const QSqlDatabase& db, const char* statement)
{
    return Statement(db, statement)();
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db, Origin origin)
    : m_db(db), m_origin(origin), m_isNested(inTransaction.count(db.driver()) != 0),
      m_begun(execute(db, m_isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE")), m_isActive(m_begun)
{
    if (m_isActive)
        inTransaction.insert(db.driver());
}

Transaction::~Transaction()
{
    if (m_isActive)
        rollBack();
}

Result Transaction::commit()
{
    if (!m_isActive)
        return m_begun;

    const Result committed = execute(m_db, m_isNested ? "RELEASE nested" : "COMMIT");
    if (committed.orLog("sql::Transaction::commit(),ERROR:提交事务失败", m_origin))
        end();
    else
        rollBack();
    return committed;
}

void Transaction::rollBack()
{
    if (m_isNested) {
        execute(m_db, "ROLLBACK TO nested");
        execute(m_db, "RELEASE nested");
    } else {
        execute(m_db, "ROLLBACK");
    }
    end();
}

void Transaction::end()
{
    m_isActive = false;
    if (!m_isNested)
        inTransaction.erase(m_db.driver());
}

} // namespace sql
