#pragma once

#include "db/sql/ConnectionUse.h"
#include "db/sql/Result.h"
#include "db/sql/WriteTurn.h"

#include <QSqlDatabase>

#include <optional>

class QSqlError;

namespace sql {

/// What every statement does around its runs, however it binds and steps (Statement tells the rules): it holds a use of
/// its connection, fails on one that is not open, runs nothing while its transaction could not begin, takes its turn
/// among the file's writers, and notes a failure with its transaction.
class StatementRules
{
    ConnectionUse m_use; ///< First: held before anything else is done.

protected:
    StatementRules(const QSqlDatabase& db, const QString& text, Origin origin);

    /// Before a run: false when the statement must not reach the file, refused or unprepared, or its turn failed; the
    /// run's outcome then says why. isPrepared() is asked unless it is refused.
    template <typename IsPrepared>
    bool mayRun(IsPrepared isPrepared)
    {
        m_refusal = refusal();
        return !m_refusal && isPrepared() && takeTurn();
    }

    /// What a run that did not reach the file answers.
    Result notRun() const;
    /// What a run that reached the file answers, once the statement is reset: a failure is noted, a write is checked.
    Result ran(const QSqlError& error, bool isWrite, int changedRows);

    /// Set while a transaction of this thread on the connection could not begin.
    const Result* refusal() const;
    bool hasRun() const { return !m_refusal && m_prepared; }

    const QSqlDriver* const m_driver;
    bool m_isPrepareDue;
    Result m_prepared = Result::success(); ///< Of the preparing, once it is done.

private:
    /// A write waits for its turn, which its transaction holds already, until it is finished.
    bool takeTurn();

    Writer m_writer;                  ///< Empty for a read.
    qint64 m_pagesWrittenBefore = -1; ///< Of its connection, before its run; counted only while a failure goes on.
    std::optional<WriteTurn> m_turn;
    Result m_turnFailure = Result::success();
    const Result* m_refusal = nullptr; ///< Of the last run.
};

} // namespace sql
