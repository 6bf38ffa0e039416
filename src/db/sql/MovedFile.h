#pragma once

#include "db/sql/Result.h"

#include <QString>
#include <QtGlobal>

class QSqlDriver;
class QSqlError;
struct sqlite3;

namespace sql {

/// Watches the statements of this thread while it lasts, for a file that the watcher's owner can set right by opening
/// it again: a file moved, removed or replaced under its connection (a statement that fails while the file at the
/// connection's path is no longer the one that it opened, or a commit into a file that has left its path meanwhile),
/// or a connection that SQLite opened read-only on a file that takes writes now. The first such fault is logged once
/// at ERROR, naming the folder where that is gone; the failures count as logged, since the watcher's owner opens the
/// file again and tries once more.
class MovedFileWatch
{
public:
    MovedFileWatch();
    ~MovedFileWatch();
    Q_DISABLE_COPY_MOVE(MovedFileWatch)

    bool hasSeenMove() const { return m_hasSeenMove; }

private:
    friend Result failureOf(const QSqlError& error, const QSqlDriver* driver);
    friend void afterWrite(const QSqlDriver* driver, qint64 pagesWrittenBefore);
    friend void noteMissingFile(const QString& path);
    friend Result refuseIfMoved(sqlite3* connection);
    friend Result notOpen();

    void see(const QString& path, const char* what, const QString& detail);

    MovedFileWatch* const m_outer;
    bool m_hasSeenMove = false;
};

/// What a failed statement on the driver answers. Outside a watch, it is the driver's error text. A failure that
/// opening the file again sets right is noted for the files' owner, whichever thread met it (isFaultNoted).
Result failureOf(const QSqlError& error, const QSqlDriver* driver);

/// Before a write (a transaction, or one statement outside of any): success while the connection's file is still the
/// one at its path. A file that has left it, removed, replaced or with its folder gone, is not written: no journal of
/// it is made at a path where another file may lie. The failure is noted as a fault and seen by this thread's watch.
Result refuseIfMoved(sqlite3* connection);

/// Told by a connection getter that finds no file at the path of a file that is open: noted as a fault, and seen by
/// this thread's watch as a removed file, so that its request runs once more when the file is there again.
void noteMissingFile(const QString& path);

/// The failure of a statement on a connection that is not open. After this thread's watch saw its file moved or
/// removed, it counts as told: the request runs once more. After this thread's last connection getter found that the
/// file at its path does not open (noteRefusedAt), it is a failure of that file, told once for its cause with the open
/// that failed and counted from then on.
Result notOpen();

/// Told by a connection getter as it hands out a connection: the path of a file that does not open there, as one
/// that awaits its path, when the connection is invalid for that; otherwise empty. Read by this thread's notOpen.
void noteRefusedAt(const QString& path);

/// Whether a connection of any thread met a fault that opening its file again sets right, since the last take.
bool isFaultNoted();
/// Clears it, for the one who mends the files.
void takeNotedFault();

/// Told of every write that succeeded. One that committed, by itself or as a COMMIT, into a file that is no longer at
/// its path is seen by the watch. One that wrote pages into its file, which had written so many before it ran (-1
/// when that was not counted), ends a failure of the file that went on (noteStored).
void afterWrite(const QSqlDriver* driver, qint64 pagesWrittenBefore = -1);

/// How many pages the driver's connection has written into its file so far, while a failure of some file goes on
/// (isAnyFailureGoingOn); otherwise -1, at no cost.
qint64 pagesWrittenIfAnyFailureGoesOn(const QSqlDriver* driver);

/// Whether SQLite opened the driver's file for reading only, as it does, without a word, with a file that it cannot
/// write.
bool isReadOnly(const QSqlDriver* driver);

/// Empty when this process may write the file at the path; otherwise the system's reason why not.
QString whyNotWritable(const QString& path);

} // namespace sql
