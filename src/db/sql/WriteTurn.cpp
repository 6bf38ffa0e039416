#include "db/sql/WriteTurn.h"

#include "context/LockOrder.h"
#include "db/sql/MovedFile.h"

#include <QSqlDriver>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace sql {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct ThisThread;

/// The writers of one file in this process. Never destroyed: the workers' threads outlive the static objects.
class FileWriters
{
public:
    std::mutex mutex;
    std::condition_variable changed;     ///< When a turn ends, and when its holder begins to wait for a lock.
    std::deque<const ThisThread*> queue; ///< In the order in which they asked; the first holds the turn.
    sqlite3* holderConnection = nullptr; ///< Where the holder took the turn, the one that may hold SQLite's lock.
    bool holderWaits = false;            ///< Has waited for another process's lock since its turn began.
    quint64 endedTurns = 0;
    int busyTimeoutMs = 0; ///< Of the connection that opened on it last.
};

namespace {

/// A turn that this thread holds, taken that many times.
struct HeldTurn
{
    FileWriters* file;
    int depth;
};

/// Pauses between two tries behind another process's lock, the last one repeated: short first, as most locks are.
constexpr milliseconds kPauses[] = {milliseconds(1),  milliseconds(2),  milliseconds(5),  milliseconds(10),
                                    milliseconds(15), milliseconds(20), milliseconds(25), milliseconds(25),
                                    milliseconds(25), milliseconds(50), milliseconds(50), milliseconds(100)};

/// What a connection waits for when its file is busy. Kept by its handle, and never freed while the handle may be in
/// use: only a connection that opens at the same address takes its place.
struct BusyWait
{
    FileWriters* file;
    sqlite3* connection;
    milliseconds timeout;
};

} // namespace

struct ThisThread
{
    std::vector<HeldTurn> held;
    Clock::duration waitedForLock{}; ///< Counted against the busy timeout in the wait that runs.

    HeldTurn* turnOf(const FileWriters* file)
    {
        const auto turn = std::find_if(held.begin(), held.end(), [&](const HeldTurn& t) { return t.file == file; });
        return turn != held.end() ? &*turn : nullptr;
    }
};

namespace {

thread_local ThisThread thisThread;

RankedMutex& registryMutex()
{
    static auto* const mutex = new RankedMutex(LockRank::WriteTurns, "the registry of files' writers");
    return *mutex;
}

FileWriters* writersOf(const char* path)
{
    static auto* const files = new std::map<std::string, FileWriters*>;
    const std::lock_guard<RankedMutex> lock(registryMutex());
    FileWriters*& file = (*files)[path];
    if (!file)
        file = new FileWriters;
    return file;
}

BusyWait* registerBusyWait(const BusyWait& wait)
{
    static auto* const waits = new std::map<sqlite3*, std::unique_ptr<BusyWait>>;
    const std::lock_guard<RankedMutex> lock(registryMutex());
    std::unique_ptr<BusyWait>& registered = (*waits)[wait.connection];
    registered = std::make_unique<BusyWait>(wait);
    return registered.get();
}

/// SQLite's busy handler: answers whether to try again.
int whileBusy(void* busyWait, int tries)
{
    const BusyWait& wait = *static_cast<const BusyWait*>(busyWait);
    FileWriters& file = *wait.file;
    ThisThread& me = thisThread;
    if (tries == 0)
        me.waitedForLock = {};
    const Clock::time_point start = Clock::now();

    std::unique_lock<std::mutex> lock(file.mutex);
    const bool isHolder = !file.queue.empty() && file.queue.front() == &me;
    if (!file.queue.empty() && !isHolder && !file.holderWaits) {
        // A writer of this process holds the lock, or is about to: try again as soon as its turn ends.
        const quint64 ended = file.endedTurns;
        const auto mayGoOn = [&] { return file.endedTurns != ended || file.holderWaits; };
        if (me.held.empty()) {
            file.changed.wait(lock, mayGoOn);
            return 1;
        }
        // That writer may be waiting for a turn of this thread: no longer than the busy timeout.
        file.changed.wait_for(lock, wait.timeout - me.waitedForLock, mayGoOn);
        me.waitedForLock += Clock::now() - start;
        return me.waitedForLock < wait.timeout ? 1 : 0;
    }
    if (isHolder && file.holderConnection != wait.connection)
        return 0; // This thread holds the lock itself, on another connection.
    // Before its first write it waits for another process, and may do so for long: readers stop waiting for its turn.
    // Holding the write lock, it waits for readers to let it commit, which ends soon.
    if (isHolder && !file.holderWaits && sqlite3_txn_state(wait.connection, nullptr) != SQLITE_TXN_WRITE) {
        file.holderWaits = true;
        file.changed.notify_all();
    }
    lock.unlock();

    // Another process holds the lock, or readers keep this thread's commit waiting.
    if (me.waitedForLock >= wait.timeout)
        return 0;
    const milliseconds pause = kPauses[std::min<size_t>(tries, std::size(kPauses) - 1)];
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, wait.timeout - me.waitedForLock));
    me.waitedForLock += Clock::now() - start;
    return 1;
}

} // namespace

sqlite3* sqliteHandle(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

Writer Writer::of(const QSqlDriver* driver)
{
    sqlite3* const connection = sqliteHandle(driver);
    const char* const path = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!path || !*path)
        return {};
    return {writersOf(path), connection};
}

WriteTurn::WriteTurn(const Writer& writer)
{
    if (!writer.file)
        return;
    if (HeldTurn* held = thisThread.turnOf(writer.file)) {
        ++held->depth;
        m_file = writer.file;
        return;
    }

    // A file that has left its path takes no write: its journal would be made where another file may lie.
    m_outcome = refuseIfMoved(writer.connection);
    if (!m_outcome)
        return;

    FileWriters& file = *writer.file;
    ThisThread* const me = &thisThread;
    std::unique_lock<std::mutex> lock(file.mutex);
    file.queue.push_back(me);
    const auto isMine = [&] { return file.queue.front() == me; };
    if (me->held.empty()) {
        file.changed.wait(lock, isMine);
    } else if (!file.changed.wait_for(lock, milliseconds(file.busyTimeoutMs), isMine)) {
        // Its holder may wait for a turn of this thread. Not the first, so nobody else waits for this one to leave.
        file.queue.erase(std::find(file.queue.begin(), file.queue.end(), me));
        m_outcome = Result::failure(QStringLiteral("database is locked"), SQLITE_BUSY);
        return;
    }
    file.holderConnection = writer.connection;
    me->held.push_back({&file, 1});
    m_file = &file;
}

WriteTurn::~WriteTurn()
{
    if (!m_file)
        return;
    HeldTurn* const held = thisThread.turnOf(m_file);
    if (--held->depth > 0)
        return;
    thisThread.held.erase(thisThread.held.begin() + (held - thisThread.held.data()));

    {
        const std::lock_guard<std::mutex> lock(m_file->mutex);
        Q_ASSERT(m_file->queue.front() == &thisThread);
        m_file->queue.pop_front();
        m_file->holderConnection = nullptr;
        m_file->holderWaits = false;
        ++m_file->endedTurns;
    }
    m_file->changed.notify_all();
}

void takeTurnsOn(const QSqlDatabase& db, int busyTimeoutMs)
{
    const Writer writer = Writer::of(db.driver());
    if (!writer.file)
        return;
    {
        const std::lock_guard<std::mutex> lock(writer.file->mutex);
        writer.file->busyTimeoutMs = busyTimeoutMs;
    }
    BusyWait* const wait = registerBusyWait({writer.file, writer.connection, milliseconds(busyTimeoutMs)});
    sqlite3_busy_handler(writer.connection, whileBusy, wait);
}

} // namespace sql
