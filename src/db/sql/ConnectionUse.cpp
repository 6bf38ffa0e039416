#include "db/sql/ConnectionUse.h"

#include "context/LockOrder.h"

#include <QReadWriteLock>

namespace sql {
namespace {

thread_local int usesOfThisThread = 0;
thread_local int requestsOfThisThread = 0;
/// How deep this thread is in waits for idle connections that it holds.
thread_local int idleHeldHere = 0;

/// Never destroyed: the workers' threads outlive the static objects.
QReadWriteLock& lock()
{
    static auto* const lock = new QReadWriteLock;
    return *lock;
}

} // namespace

ConnectionUse::ConnectionUse(Scope scope)
    // Only the outermost use locks. An inner one would queue behind a closer that waits for the outer. The thread that
    // holds the connections idle runs its own statements meanwhile.
    : m_scope(scope), m_locks(usesOfThisThread == 0 && idleHeldHere == 0)
{
    if (m_scope == Scope::Request)
        ++requestsOfThisThread;
    ++usesOfThisThread;
    if (!m_locks)
        return;
    lockorder::taking(LockRank::Connections, "a use of the connections", &lock());
    lock().lockForRead();
    lockorder::taken(LockRank::Connections, "a use of the connections", &lock());
}

ConnectionUse::~ConnectionUse()
{
    if (m_scope == Scope::Request)
        --requestsOfThisThread;
    --usesOfThisThread;
    if (!m_locks)
        return;
    lockorder::released(&lock());
    lock().unlock();
}

bool ConnectionUse::isHeldOnThisThread()
{
    return usesOfThisThread > 0;
}

bool ConnectionUse::isStatementOnThisThread()
{
    return usesOfThisThread > requestsOfThisThread;
}

ConnectionsIdle::ConnectionsIdle()
{
    if (idleHeldHere++ > 0)
        return;
    Q_ASSERT(usesOfThisThread == 0);
    lockorder::taking(LockRank::Connections, "the connections held idle", &lock());
    lock().lockForWrite();
    lockorder::taken(LockRank::Connections, "the connections held idle", &lock());
}

ConnectionsIdle::~ConnectionsIdle()
{
    if (--idleHeldHere > 0)
        return;
    lockorder::released(&lock());
    lock().unlock();
}

bool ConnectionsIdle::isHeldOnThisThread()
{
    return idleHeldHere > 0;
}

} // namespace sql
