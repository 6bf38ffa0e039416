#include "db/sql/Transaction.h"

#include "db/sql/HeldFile.h"
#include "db/sql/MovedFile.h"
#include "db/sql/Statement.h"

#include <QSqlDriver>

#include <map>
#include <vector>

namespace sql {
namespace {

/// A transaction that this thread has open on a connection.
struct OpenTransaction
{
    /// A success until SQLite gives the transaction up, its file fails, or it cannot begin.
    Result outcome = Result::success();
    /// It could not begin, or its file failed, so that no statement of it may run: each answers the refusal.
    bool isRefused = false;
    Result refusal = Result::success(); ///< The outcome, as told already: the transaction tells it once.
    std::vector<Result> failures;       ///< Of its statements, nested transactions' included, in order.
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
        m_outcome = outer->second.refusal;
        return;
    }
    if (m_isNested)
        m_firstFailure = outer->second.failures.size();

    if (!db.isOpen()) {
        m_outcome = notOpen();
    } else if (m_isNested) {
        m_outcome = execute(db, "SAVEPOINT nested");
    } else {
        // The writers of the process take turns, so that SQLite's busy timeout is only for other processes.
        m_turn.emplace(Writer::of(m_driver));
        m_outcome = m_turn->outcome();
        if (m_outcome) {
            m_outcome = execute(db, "BEGIN IMMEDIATE");
            if (!m_outcome && isHeldFailure(m_outcome.error()))
                tellHeldByAnotherProcess(db.databaseName());
        }
    }
    m_isActive = m_outcome;
    if (!m_isActive)
        m_turn.reset();
    if (m_isNested)
        return;
    if (m_isActive) {
        openTransactions.emplace(m_driver, OpenTransaction());
    } else if (!db.isOpen() || m_driver->hasFeature(QSqlDriver::Transactions)) {
        // Run singly, each statement would wait for the lock again, and a part of the batch would be stored. A closed
        // connection carries a driver that offers no transactions, and would take every statement silently.
        m_outcome = m_outcome.orLog("sql::Transaction::Transaction(),ERROR:开始事务失败", m_origin).asLogged();
        openTransactions.emplace(m_driver, OpenTransaction{m_outcome, /*isRefused*/ true, m_outcome, {}});
        m_isRefusing = true;
    }
}

Transaction::~Transaction()
{
    if (m_isActive) {
        tellFailures();
        rollBack();
    } else if (m_isRefusing) {
        end();
    }
}

Result Transaction::commit()
{
    if (!m_isActive) {
        if (m_isRefusing)
            end();
        return m_outcome;
    }

    OpenTransaction& open = openTransactions.at(m_driver);
    m_outcome = open.outcome;
    if (m_outcome)
        m_outcome = execute(m_db, m_isNested ? "RELEASE nested" : "COMMIT");
    else if (m_outcome.m_note && m_outcome.m_note->isTold)
        m_outcome = m_outcome.asLogged(); // The store told the failure that ended the batch.
    if (m_tellsFailures)
        m_outcome.orLog("sql::Transaction::commit(),ERROR:提交事务失败", m_origin);
    if (!m_outcome) {
        // Nothing of the batch is stored, which says all: its statements' failures are not told besides.
        for (size_t failure = m_firstFailure; failure < open.failures.size(); ++failure)
            open.failures[failure].markLogged();
        if (m_tellsFailures)
            m_outcome = m_outcome.asLogged();
        rollBack();
        return m_outcome;
    }

    m_isStored = true;
    const Result stored = tellFailures();
    end();
    m_turn.reset();
    return stored;
}

Result Transaction::commitUntold()
{
    m_tellsFailures = false;
    return commit();
}

void Transaction::leaveFailuresToCaller()
{
    const auto open = openTransactions.find(m_driver);
    if (m_isActive && open != openTransactions.end())
        m_firstFailure = open->second.failures.size();
}

Result Transaction::tellFailures()
{
    const std::vector<Result>& failures = openTransactions.at(m_driver).failures;
    Result firstUnexpected = Result::success();
    Result firstUntold = Result::success();
    int untold = 0;
    for (size_t index = m_firstFailure; index < failures.size(); ++index) {
        const Result& failure = failures[index];
        if (failure.m_note->isExpected)
            continue;
        if (firstUnexpected)
            firstUnexpected = failure;
        if (!failure.m_note->isTold && untold++ == 0)
            firstUntold = failure;
    }
    if (untold > 0 && m_tellsFailures) {
        firstUntold.orLog(QString("sql::Transaction,ERROR:%1条语句失败").arg(untold), m_origin);
        for (size_t index = m_firstFailure; index < failures.size(); ++index)
            failures[index].markLogged();
    }
    return firstUnexpected ? firstUnexpected : firstUnexpected.asLogged();
}

bool Transaction::isOpenOn(const QSqlDatabase& db)
{
    return openTransactions.count(db.driver()) > 0;
}

bool Transaction::isAnyOpen()
{
    return !openTransactions.empty();
}

const Result* Transaction::refusal(const QSqlDriver* driver)
{
    const auto open = openTransactions.find(driver);
    return open != openTransactions.end() && open->second.isRefused ? &open->second.refusal : nullptr;
}

bool Transaction::hasFailed() const
{
    const auto open = openTransactions.find(m_driver);
    return open == openTransactions.end() ? !m_outcome : !open->second.outcome;
}

Result Transaction::noteFailure(const QSqlDriver* driver, const Result& failure)
{
    const auto open = openTransactions.find(driver);
    if (open == openTransactions.end() || open->second.isRefused)
        return failure;

    Result noted = failure;
    noted.m_note = std::make_shared<Result::Note>();
    noted.m_note->isTold = failure.isLogged();
    open->second.failures.push_back(noted);
    // A failure of the file fails every later statement alike: the batch ends at the first, and its commit tells it
    // once, unless the caller does. BEGIN succeeds only if SQLite has rolled the transaction back; the new one keeps
    // what might still run from being stored without the batch's beginning.
    if (noted.isOfTheFile() || QSqlQuery(driver->createResult()).exec("BEGIN")) {
        open->second.outcome = noted;
        open->second.isRefused = true;
        open->second.refusal = noted.asLogged();
    }
    return noted;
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
    m_turn.reset();
}

void Transaction::end()
{
    m_isActive = false;
    m_isRefusing = false;
    if (!m_isNested)
        openTransactions.erase(m_driver);
}

} // namespace sql
