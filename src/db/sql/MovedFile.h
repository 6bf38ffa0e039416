#pragma once

#include "db/sql/Result.h"

#include <QtGlobal>

class QSqlDriver;
class QSqlError;

namespace sql {

/// Watches the statements of this thread while it lasts, for a file that was moved, removed or replaced under its
/// connection: a statement that fails while the file at the connection's path is no longer the one that it opened
/// (SQLite then refuses every write, or reads what is no database), or a commit into a file that has left its path
/// meanwhile. The first such move is logged once at ERROR; the failures count as logged, since the watcher's owner
/// opens the file again and tries once more.
class MovedFileWatch
{
public:
    MovedFileWatch();
    ~MovedFileWatch();
    Q_DISABLE_COPY_MOVE(MovedFileWatch)

    bool hasSeenMove() const { return m_hasSeenMove; }

private:
    friend Result failureOf(const QSqlError& error, const QSqlDriver* driver);
    friend void afterWrite(const QSqlDriver* driver);

    void see(const char* what, const QString& detail);

    MovedFileWatch* const m_outer;
    bool m_hasSeenMove = false;
};

/// What a failed statement on the driver answers. Outside a watch, it is the driver's error text.
Result failureOf(const QSqlError& error, const QSqlDriver* driver);

/// Told of every write that succeeded. One that committed, by itself or as a COMMIT, into a file that is no longer at
/// its path is seen by the watch.
void afterWrite(const QSqlDriver* driver);

} // namespace sql
