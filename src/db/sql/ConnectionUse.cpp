#include "db/sql/ConnectionUse.h"

#include <QReadWriteLock>

namespace sql {
namespace {

thread_local int usesOfThisThread = 0;

/// Never destroyed: the workers' threads outlive the static objects.
QReadWriteLock& lock()
{
    static auto* const lock = new QReadWriteLock;
    return *lock;
}

} // namespace

ConnectionUse::ConnectionUse()
{
    // Only the outermost use locks. An inner one would queue behind a closer that waits for the outer.
    if (usesOfThisThread++ == 0)
        lock().lockForRead();
}

ConnectionUse::~ConnectionUse()
{
    if (--usesOfThisThread == 0)
        lock().unlock();
}

ConnectionsIdle::ConnectionsIdle()
{
    Q_ASSERT(usesOfThisThread == 0);
    lock().lockForWrite();
}

ConnectionsIdle::~ConnectionsIdle()
{
    lock().unlock();
}

} // namespace sql
