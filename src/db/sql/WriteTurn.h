#pragma once

#include "db/sql/Result.h"

#include <QSqlDatabase>

struct sqlite3;

namespace sql {

class FileWriters;

/// The SQLite connection under a driver; null for a driver that is not SQLite's or not open.
sqlite3* sqliteHandle(const QSqlDriver* driver);

/// A connection as one of the writers of its file in this process. Empty for a connection that is not open.
struct Writer
{
    static Writer of(const QSqlDriver* driver);

    FileWriters* file = nullptr; ///< Shared by every connection of this process to the same file.
    sqlite3* connection = nullptr;
};

/// A thread's turn to write a file, held for one transaction or one write outside of any. The threads of this process
/// take the turns of a file in the order in which they asked for them, so that a writer that asks while a batch runs
/// goes before that batch's next one. The main, pooled and per-thread connections of a file share its turns.
///
/// A thread that holds the file's turn already, on whichever connection, has it at once. A thread that holds the turn
/// of another file waits no longer than the busy timeout, since the holder may be waiting for that turn; the turn then
/// fails with "database is locked".
class WriteTurn
{
public:
    explicit WriteTurn(const Writer& writer);
    ~WriteTurn();
    Q_DISABLE_COPY_MOVE(WriteTurn)

    /// Success once the turn is this thread's, also for a connection that is not open.
    const Result& outcome() const { return m_outcome; }

private:
    FileWriters* m_file = nullptr; ///< Null unless held.
    Result m_outcome = Result::success();
};

/// Makes a connection that has just opened wait for its file in turns. Behind a commit of this process, or a batch that
/// keeps readers out, it goes on as soon as that writer's turn ends, with no time limit, since every turn ends. Behind
/// another process's lock it waits up to the busy timeout in all, as SQLite would. On another connection of its own
/// thread that holds the lock it fails at once, as waiting would never end.
void takeTurnsOn(const QSqlDatabase& db, int busyTimeoutMs);

} // namespace sql
