#pragma once

#include "db/sql/ConnectionUse.h"
#include "db/sql/Result.h"
#include "db/sql/WriteTurn.h"

#include <QSqlDatabase>

#include <optional>

namespace sql {

/// A batch of statements that is stored whole or not at all. It stands for its connection, and rolls back unless it
/// is committed.
///
/// It takes the write lock at once, since a read followed by a write would fail beside a second writer instead of
/// waiting. Before that it waits for its turn among the writers of the file in this process (WriteTurn), and holds the
/// turn until it has committed or rolled back. Read through the batch while it lasts: another connection does not see
/// its rows, and may wait for it. Inside another transaction on the same connection it joins that one, and a roll-back
/// undoes only its own part.
///
/// When it cannot begin (another process held the lock for longer than the busy timeout, or the connection is not
/// open, whatever its driver), the reason is logged once at ERROR from the caller's place, and no statement of this
/// thread on that connection runs until it ends: each fails at once with that reason, which counts as logged. Only on
/// an open driver without transactions do the statements run, each on its own.
///
/// A statement that fails for a cause of its own, such as a constraint, does not undo the others. One that fails for
/// its file (Result::isOfTheFile) ends the batch, as does one for which SQLite gave up the whole transaction: no later
/// statement of it runs, each answers that failure as told, the commit fails and stores nothing, and the failure is
/// logged once, by the caller or else by the commit. When the transaction ends, the failed statements that nobody
/// logged (Result::orLog, Result::markLogged) or named as expected (Result::expecting) are logged once at ERROR from
/// the caller's place: how many failed, and the first reason. A nested transaction tells those of its own part.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& db, Origin origin = Origin::here());
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    operator const QSqlDatabase&() const { return m_db; }

    /// Succeeds when every statement of the batch was stored, or failed as expected. It fails, logged already, when the
    /// transaction could not begin or commit (then nothing was stored), and when a statement failed otherwise (then
    /// the other statements are stored, and the answer carries the first reason).
    Result commit();
    /// The same, but the failure that it answers is the caller's to tell: neither the commit's nor its statements'
    /// are logged.
    Result commitUntold();

    /// Leaves the failures of its statements so far to the caller, who holds them: it does not tell them itself. An
    /// outer transaction still tells those that nobody logs.
    void leaveFailuresToCaller();

    /// Whether nothing more can be stored in it: it could not begin, its file failed, or SQLite gave it up. A batch
    /// stops there; its commit tells why.
    bool hasFailed() const;

    /// Whether its commit stored the batch, whatever its statements' own failures; false before a commit, and after a
    /// commit that failed or that came after the batch had ended.
    bool isStored() const { return m_isStored; }

    /// Whether this thread has a transaction open on the connection, or on any.
    static bool isOpenOn(const QSqlDatabase& db);
    static bool isAnyOpen();

private:
    friend class StatementRules;
    /// What a statement on the connection answers without running while this thread's transaction on it could not
    /// begin; null otherwise.
    static const Result* refusal(const QSqlDriver* driver);
    /// Told of every statement that fails; answers the failure as the transaction keeps it.
    static Result noteFailure(const QSqlDriver* driver, const Result& failure);

    /// Logs the failures of its part that nobody told, and answers the first that was not expected.
    Result tellFailures();
    void rollBack();
    void end();

    ConnectionUse m_use;
    std::optional<WriteTurn> m_turn; ///< Of the outermost transaction, from before its beginning to its end.
    QSqlDatabase m_db;
    const QSqlDriver* m_driver;
    Origin m_origin;
    bool m_isNested = false;
    Result m_outcome = Result::success(); ///< Of the beginning, and then of the commit.
    bool m_isActive = false;
    bool m_isStored = false;
    bool m_isRefusing = false; ///< It could not begin, and keeps the statements of the connection from running.
    bool m_tellsFailures = true;
    size_t m_firstFailure = 0; ///< Where its part begins among the failures of the outermost transaction.
};

} // namespace sql
