#pragma once

#include <QString>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace sql {

/// The prepared statements that a connection keeps between batches, so that each batch need not prepare its statements
/// again. They belong to their connection: closeDatabase() finalizes them before it closes it, since SQLite cannot
/// close a connection that has statements left. A statement that is in use holds a use of its connection
/// (ConnectionUse), so that no other thread closes it meanwhile; one that its own thread's close finds in use is
/// finalized then, and its holder finds it gone.
///
/// Each connection keeps at most kLimit statements, those used last, and any thread may use any connection's: a
/// statement is taken out while it runs. Closing never waits for anything but the short lock of the list.
namespace kept {

constexpr int kLimit = 128;

/// Where a statement in use lies: the holder's own pointer, which a close sets to null.
using Slot = sqlite3_stmt*;

/// Sets the slot to a statement of that text that the connection keeps, or to null when it keeps none; from then on
/// the slot is the connection's until it is given back.
void take(sqlite3* connection, const QString& text, Slot* slot);
/// Gives the slot back, and keeps its statement, which must be reset. A statement that no longer fits is finalized.
void giveBack(sqlite3* connection, const QString& text, Slot* slot);
/// Finalizes every statement of the connection, those in use included, before it closes.
void release(const QSqlDatabase& db);

} // namespace kept
} // namespace sql
