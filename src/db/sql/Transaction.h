#pragma once

#include "db/sql/ConnectionUse.h"
#include "db/sql/Result.h"

#include <QSqlDatabase>

namespace sql {

/// A batch of statements that is stored whole or not at all. It stands for its connection, and rolls back unless it
/// is committed.
///
/// It takes the write lock at once, since a read followed by a write would fail beside a second writer instead of
/// waiting. Read through the batch while it lasts: another connection does not see its rows, and may wait for it.
/// Inside another transaction on the same connection it joins that one, and a roll-back undoes only its own part.
///
/// When it cannot begin (another process held the lock for longer than the busy timeout, or the file is closed), the
/// reason is logged once at ERROR from the caller's place, and no statement of this thread on that connection runs
/// until it ends: each fails at once with that reason, which counts as logged. Only on a driver without transactions
/// do the statements run, each on its own.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& db, Origin origin = Origin::here());
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    operator const QSqlDatabase&() const { return m_db; }

    /// A failure is logged and rolled back. It also fails when the transaction could not begin, and nothing was
    /// stored. A statement that failed does not make it fail, unless SQLite gave up the whole transaction for it, as
    /// it may on a full disk.
    Result commit();

private:
    friend class Statement;
    /// What a statement on the connection answers without running while this thread's transaction on it could not
    /// begin; null otherwise.
    static const Result* refusal(const QSqlDriver* driver);
    /// Told of every statement that fails.
    static void noteFailure(const QSqlDriver* driver, const Result& failure);

    void rollBack();
    void end();

    ConnectionUse m_use;
    QSqlDatabase m_db;
    const QSqlDriver* m_driver;
    Origin m_origin;
    bool m_isNested = false;
    Result m_outcome = Result::success(); ///< Of the beginning, and then of the commit.
    bool m_isActive = false;
    bool m_isRefusing = false; ///< It could not begin, and keeps the statements of the connection from running.
};

} // namespace sql
