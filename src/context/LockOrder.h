#pragma once

// The one order of the library's locks. Each lock has a rank; a thread takes locks only in rising rank, and takes a
// lock that it holds already only where that lock is recursive. docs/threads.md lists them beside what each guards.
// A debug build stops at the first lock taken against the order, naming both locks.

#include <QtGlobal>

#include <mutex>

// Clang's thread-safety annotations; other compilers ignore them.
#if defined(__clang__)
#define VELMORA_CAPABILITY(name) __attribute__((capability(name)))
#define VELMORA_GUARDED_BY(lock) __attribute__((guarded_by(lock)))
#define VELMORA_ACQUIRE(...) __attribute__((acquire_capability(__VA_ARGS__)))
#define VELMORA_RELEASE(...) __attribute__((release_capability(__VA_ARGS__)))
#else
#define VELMORA_CAPABILITY(name)
#define VELMORA_GUARDED_BY(lock)
#define VELMORA_ACQUIRE(...)
#define VELMORA_RELEASE(...)
#endif

/// The ranks, lowest first: a lock is taken only while every lock that the thread holds ranks lower. Unranked leaves,
/// taken last and held only to change what they guard: each file's queue of writers, the tally of a failure that goes
/// on, and the log's mutexes.
enum class LockRank : int {
    WorkerEnd = 5,       ///< Not a lock: a worker's destructor awaiting the uses of it through copies of the list.
    WorkerRequest = 10,  ///< A worker's mutex, held while one of its requests runs.
    OpeningTurn = 20,    ///< Opening, closing, reopening a file and beginning an account period: one at a time.
    SettingUp = 30,      ///< Making a file's tables.
    Connections = 40,    ///< A statement's or request's use of the connections, or holding them idle.
    FirstWorker = 41,    ///< The first worker of each kind, which instance() keeps.
    ContextWorkers = 42, ///< The context's workers and pool, made on demand.
    Period = 45,         ///< Marking an account period in the workers' queues; a worker joining them.
    WorkerRegistry = 46, ///< The list of every worker, and the uses of each through a copy of it.
    FileState = 60,      ///< One database file's main connection, folder, schema, pooled and per-thread connections.
    ReadOnlyFiles = 80,  ///< The files told as opened read-only.
    WriteTurns = 90,     ///< The registry of files' writers, and each connection's wait for a busy file.
    KeptStatements = 91, ///< The prepared statements kept for each connection.
    SettingsSave = 93,   ///< One settings save at a time, and what waits for a folder or for another writer's lock.
    AccountFolders = 95, ///< The account folders known by their identity.
    WorkerThread = 97,   ///< Starting and stopping a worker's own thread.
    DriverLookup = 99,   ///< A lookup of Qt SQL's drivers, a connection's registration among them.
};

namespace lockorder {

/// Tells that this thread is about to wait for the lock. A debug build stops when the thread holds a lock of the same
/// or a higher rank, other than this lock where it is recursive.
void taking(LockRank rank, const char* name, const void* lock, bool isRecursive = false);
/// Tells that this thread holds it now: taken after a wait, or at once by a try that succeeded.
void taken(LockRank rank, const char* name, const void* lock);
/// Tells that this thread let go of one hold of it.
void released(const void* lock);
/// The highest rank that this thread holds, or 0.
int highestHeld();
/// Whether this thread holds a lock of the rank.
bool holds(LockRank rank);

} // namespace lockorder

/// A mutex with its rank, for std::lock_guard and std::unique_lock.
class VELMORA_CAPABILITY("mutex") RankedMutex
{
public:
    constexpr RankedMutex(LockRank rank, const char* name) : m_rank(rank), m_name(name) {}
    Q_DISABLE_COPY_MOVE(RankedMutex)

    void lock() VELMORA_ACQUIRE()
    {
        lockorder::taking(m_rank, m_name, this);
        m_mutex.lock();
        lockorder::taken(m_rank, m_name, this);
    }
    void unlock() VELMORA_RELEASE()
    {
        lockorder::released(this);
        m_mutex.unlock();
    }
    /// The mutex itself, for a condition variable; the wait lets go of it and takes it again unseen by the order,
    /// which is sound since the waiting thread takes nothing in between.
    std::mutex& native() { return m_mutex; }

private:
    std::mutex m_mutex;
    const LockRank m_rank;
    const char* const m_name;
};
