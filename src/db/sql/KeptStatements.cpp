/*
 * Lends prepared statements out and takes them back, under one lock for all connections. take()
 * moves a statement from idle into the holder's slot and records the slot's address in inUse;
 * giveBack() reverses that, and release() finalizes what both hold. A slot must therefore stay at
 * its address until it is given back or released.
 */
#include "db/sql/KeptStatements.h"

#include "context/LockOrder.h"
#include "db/sql/WriteTurn.h"

#include <QHash>
#include <QSqlDatabase>

#include <mutex>
#include <set>
#include <sqlite3.h>
#include <unordered_map>

namespace sql::kept {
namespace {

struct Idle
{
    sqlite3_stmt* statement;
    quint64 lastUse;
};

struct OfAConnection
{
    // A multi-hash, since two threads that ran the same text at once each give back a statement.
    QMultiHash<QString, Idle> idle;
    std::set<Slot*> inUse;
    quint64 uses = 0;
};

/// Never destroyed: the workers' threads outlive the static objects.
struct Registry
{
    RankedMutex mutex{LockRank::KeptStatements, "the kept statements"};
    std::unordered_map<sqlite3*, OfAConnection> connections;
};

Registry& registry()
{
    static auto* const registry = new Registry;
    return *registry;
}

/// Makes room for one more by finalizing the one used longest ago.
void evictOldest(OfAConnection& kept)
{
    // Needs at least one idle statement, which the caller's limit test ensures.
    auto oldest = kept.idle.begin();
    for (auto at = kept.idle.begin(); at != kept.idle.end(); ++at) {
        if (at->lastUse < oldest->lastUse)
            oldest = at;
    }
    sqlite3_finalize(oldest->statement);
    kept.idle.erase(oldest);
}

} // namespace

void take(sqlite3* connection, const QString& text, Slot* slot)
{
    Registry& all = registry();
    const std::lock_guard<RankedMutex> lock(all.mutex);
    OfAConnection& kept = all.connections[connection];
    const auto found = kept.idle.find(text);
    if (found == kept.idle.end()) {
        *slot = nullptr;
    } else {
        *slot = found->statement;
        kept.idle.erase(found);
    }
    // Registered even when null, so that release() also finds a statement put into the slot later.
    kept.inUse.insert(slot);
}

void giveBack(sqlite3* connection, const QString& text, Slot* slot)
{
    Registry& all = registry();
    const std::lock_guard<RankedMutex> lock(all.mutex);
    const auto found = all.connections.find(connection);
    // A close that came first has finalized the statement and set the slot to null.
    if (found == all.connections.end() || found->second.inUse.erase(slot) == 0 || !*slot)
        return;
    OfAConnection& kept = found->second;
    // Only idle statements count towards the limit: with 128 idle, the next one given back evicts
    // one first.
    if (kept.idle.size() >= kLimit)
        evictOldest(kept);
    kept.idle.insert(text, {*slot, ++kept.uses});
    *slot = nullptr;
}

void release(const QSqlDatabase& db)
{
    sqlite3* const connection = sqliteHandle(db.driver());
    if (!connection)
        return;
    Registry& all = registry();
    const std::lock_guard<RankedMutex> lock(all.mutex);
    const auto found = all.connections.find(connection);
    if (found == all.connections.end())
        return;
    for (const Idle& idle : found->second.idle)
        sqlite3_finalize(idle.statement);
    for (Slot* slot : found->second.inUse) {
        // A slot may still be null here; finalizing null does nothing.
        sqlite3_finalize(*slot);
        *slot = nullptr;
    }
    all.connections.erase(found);
}

} // namespace sql::kept
