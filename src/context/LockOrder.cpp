/*
 * Keeps a record for each thread of the locks it holds, and checks the next lock against it. A
 * lock reports through taking before it waits, taken once it is held, and released when it is let
 * go. The record is thread-local, so it needs no lock of its own. It is kept in release builds
 * too, where taking checks nothing but highestHeld and holds still answer from it.
 */
#include "context/LockOrder.h"

#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lockorder {
namespace {

/// The locks that this thread holds, in the order taken. Few are ever held at once.
struct Held
{
    static constexpr int kMost = 32;
    struct Entry
    {
        const void* lock;
        int rank;
        const char* name;
    };
    std::array<Entry, kMost> entries{};
    int count = 0;
};

thread_local Held held;

#ifndef NDEBUG
[[noreturn]] void stop(const char* name, int rank, const Held::Entry& holding)
{
    std::fprintf(stderr, "lock order: %s (rank %d) is taken while this thread holds %s (rank %d)\n", name, rank,
                 holding.name, holding.rank);
    std::fflush(stderr);
    std::abort();
}
#endif

} // namespace

void taking([[maybe_unused]] LockRank rank, [[maybe_unused]] const char* name, [[maybe_unused]] const void* lock,
            [[maybe_unused]] bool isRecursive)
{
#ifndef NDEBUG
    // A recursive lock that the thread holds already is taken again at once.
    for (int index = 0; index < held.count; ++index) {
        const Held::Entry& entry = held.entries[size_t(index)];
        if (entry.lock == lock) {
            if (isRecursive)
                return;
            stop(name, int(rank), entry);
        }
    }
    // Runs only after the whole record was searched for this very lock, since a recursive lock
    // taken again would fail here on its own rank. Equal ranks stop too: holding rank 60 rules out
    // another lock of rank 60.
    for (int index = 0; index < held.count; ++index) {
        const Held::Entry& entry = held.entries[size_t(index)];
        if (entry.rank >= int(rank))
            stop(name, int(rank), entry);
    }
#endif
}

void taken(LockRank rank, const char* name, const void* lock)
{
    if (held.count == Held::kMost) {
        std::fprintf(stderr, "lock order: more than %d locks held at once by one thread\n", Held::kMost);
        std::abort();
    }
    held.entries[size_t(held.count++)] = {lock, int(rank), name};
}

void released(const void* lock)
{
    // Searches from the newest entry, so a recursive lock loses its latest hold. Locks may go in
    // any order: releasing B from A, B, C moves C down and leaves A, C.
    for (int index = held.count - 1; index >= 0; --index) {
        if (held.entries[size_t(index)].lock != lock)
            continue;
        for (int later = index; later + 1 < held.count; ++later)
            held.entries[size_t(later)] = held.entries[size_t(later) + 1];
        --held.count;
        return;
    }
}

int highestHeld()
{
    // The last entry need not rank highest, as a recursive lock may be taken again above a higher
    // one.
    int highest = 0;
    for (int index = 0; index < held.count; ++index)
        highest = qMax(highest, held.entries[size_t(index)].rank);
    return highest;
}

bool holds(LockRank rank)
{
    for (int index = 0; index < held.count; ++index) {
        if (held.entries[size_t(index)].rank == int(rank))
            return true;
    }
    return false;
}

} // namespace lockorder
