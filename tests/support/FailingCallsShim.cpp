// Preloaded into a test's child, it fails one kind of the calls by which SQLite reaches its files: the Nth of them
// after the child arms it, once or from then on. Only calls on files whose path holds a text count, so that the log,
// the settings and the program's own files do not shift the count. Set by the environment:
//
//     VELMORA_FAIL_CALL    read, write, sync, open, unlink or lock (a lock or unlock through fcntl)
//     VELMORA_FAIL_AT      N, from 1; unset or 0 counts the calls and fails none
//     VELMORA_FAIL_LASTS   "once" (the default) or "on": every call from the Nth on fails
//     VELMORA_FAIL_FILES   the text that a path holds, ".db" by default (a journal's path holds it too)
//     VELMORA_FAIL_ERRNO   what a failed call sets, EIO by default
//     VELMORA_FAIL_KILL    "before" or "after": the child is killed (SIGKILL) at the Nth call instead of failing
//                          it, just before the call reaches the file or, for a sync, just after it returned. A kill
//                          keeps in the files whatever was written, synced or not; "after" first syncs every
//                          watched file that is open, which holds what the Nth sync makes durable. Unset fails it
//     VELMORA_SYNC_DELAY_MS   how much longer each sync (fsync, fdatasync) of a watched file takes while the shim is
//                             armed, as on a laptop's disk or a network home folder; 0 by default
//     VELMORA_POST_DELAY_US   how long a post of an event that the program makes itself (QCoreApplication::postEvent,
//                             as the library's marks in the workers' queues) waits before it wakes the receiving
//                             thread's event dispatcher, which it found as it began, once more; armed or not, 0 by
//                             default. A thread that ends meanwhile has freed that dispatcher. The program asks
//                             velmora_posts_delayed() how many posts have begun their wait.
//
// The child arms it through velmora_fail_arm(), and asks velmora_fail_calls() how many calls of the kind it has seen
// since; see FailingCalls.h. Until it is armed every call passes and none is counted.
#include "support/InterposedOpens.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

enum class Call { None, Read, Write, Sync, Open, Unlink, Lock };

enum class Kill { None, Before, After };

constexpr int kDescriptors = 4096;

struct Settings
{
    Call call = Call::None;
    long at = 0;
    bool lastsOn = false;
    const char* files = ".db";
    int error = EIO;
    Kill kill = Kill::None;
    int syncDelayMs = 0;
};

Settings readSettings()
{
    Settings settings;
    const char* const call = std::getenv("VELMORA_FAIL_CALL");
    const std::pair<const char*, Call> names[] = {{"read", Call::Read}, {"write", Call::Write},   {"sync", Call::Sync},
                                                  {"open", Call::Open}, {"unlink", Call::Unlink}, {"lock", Call::Lock}};
    for (const auto& [name, kind] : names) {
        if (call && std::strcmp(call, name) == 0)
            settings.call = kind;
    }
    if (const char* at = std::getenv("VELMORA_FAIL_AT"))
        settings.at = std::atol(at);
    if (const char* lasts = std::getenv("VELMORA_FAIL_LASTS"))
        settings.lastsOn = std::strcmp(lasts, "on") == 0;
    if (const char* files = std::getenv("VELMORA_FAIL_FILES"))
        settings.files = files;
    if (const char* error = std::getenv("VELMORA_FAIL_ERRNO"))
        settings.error = std::atoi(error);
    if (const char* kill = std::getenv("VELMORA_FAIL_KILL")) {
        if (std::strcmp(kill, "before") == 0)
            settings.kill = Kill::Before;
        else if (std::strcmp(kill, "after") == 0)
            settings.kill = Kill::After;
    }
    if (const char* delay = std::getenv("VELMORA_SYNC_DELAY_MS"))
        settings.syncDelayMs = std::atoi(delay);
    return settings;
}

const Settings& settings()
{
    static const Settings read = readSettings();
    return read;
}

std::atomic<bool> armed{false};
std::atomic<long> calls{0};
std::atomic<bool> watched[kDescriptors];

bool isWatchedPath(const char* path)
{
    return path && std::strstr(path, settings().files);
}

bool isWatched(int descriptor)
{
    return descriptor >= 0 && descriptor < kDescriptors && watched[descriptor].load();
}

void watch(int descriptor, const char* path)
{
    if (descriptor >= 0 && descriptor < kDescriptors)
        watched[descriptor] = isWatchedPath(path);
}

/// Counts a call of that kind on a watched file, and answers whether it fails, with errno set; or kills the process
/// at the call that is to fail, when the settings say so.
bool fails(Call call, bool isOnAWatchedFile)
{
    if (!isOnAWatchedFile || !armed.load() || settings().call != call)
        return false;
    const long number = ++calls;
    const long at = settings().at;
    if (at <= 0 || number < at || (number > at && !settings().lastsOn))
        return false;
    if (settings().kill == Kill::After) {
        // The call that this one precedes is among these, and syncing one file twice changes nothing in it.
        static const auto realSync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
        for (int descriptor = 0; descriptor < kDescriptors; ++descriptor) {
            if (watched[descriptor].load())
                realSync(descriptor);
        }
    }
    if (settings().kill != Kill::None)
        ::kill(::getpid(), SIGKILL);
    errno = settings().error;
    return true;
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// Makes a sync of a watched file slow while the shim is armed, whichever kind of call it counts.
void delaySync(int descriptor)
{
    if (settings().syncDelayMs > 0 && armed.load() && isWatched(descriptor))
        std::this_thread::sleep_for(std::chrono::milliseconds(settings().syncDelayMs));
}

bool isLockCommand(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

} // namespace

/// Fails an open of a watched path when it is the one to fail, and watches the descriptor that it gives.
template <typename Open>
int answerOpen(const char* path, Open open)
{
    if (fails(Call::Open, isWatchedPath(path)))
        return -1;
    const int descriptor = open();
    watch(descriptor, path);
    return descriptor;
}

namespace {

using Fcntl = int (*)(int, int, ...);

int fcntlThrough(Fcntl next, int descriptor, int command, va_list& arguments)
{
    void* const argument = va_arg(arguments, void*);
    if (isLockCommand(command) && fails(Call::Lock, isWatched(descriptor)))
        return -1;
    return next(descriptor, command, argument);
}

} // namespace

extern "C" {

void velmora_fail_arm()
{
    calls = 0;
    armed = true;
}

long velmora_fail_calls()
{
    return calls.load();
}

void velmora_fail_disarm()
{
    armed = false;
}

VELMORA_INTERPOSE_OPENS()

int close(int descriptor)
{
    if (descriptor >= 0 && descriptor < kDescriptors)
        watched[descriptor] = false;
    static const auto next = real<int (*)(int)>("close");
    return next(descriptor);
}

ssize_t read(int descriptor, void* buffer, size_t size)
{
    if (fails(Call::Read, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return next(descriptor, buffer, size);
}

ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset)
{
    if (fails(Call::Read, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return next(descriptor, buffer, size, offset);
}

ssize_t pread64(int descriptor, void* buffer, size_t size, off64_t offset)
{
    if (fails(Call::Read, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return next(descriptor, buffer, size, offset);
}

ssize_t write(int descriptor, const void* buffer, size_t size)
{
    if (fails(Call::Write, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(descriptor, buffer, size);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset)
{
    if (fails(Call::Write, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return next(descriptor, buffer, size, offset);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off64_t offset)
{
    if (fails(Call::Write, isWatched(descriptor)))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return next(descriptor, buffer, size, offset);
}

int fsync(int descriptor)
{
    delaySync(descriptor);
    if (fails(Call::Sync, isWatched(descriptor)))
        return -1;
    static const auto next = real<int (*)(int)>("fsync");
    return next(descriptor);
}

int fdatasync(int descriptor)
{
    delaySync(descriptor);
    if (fails(Call::Sync, isWatched(descriptor)))
        return -1;
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(descriptor);
}

int unlink(const char* path)
{
    if (fails(Call::Unlink, isWatchedPath(path)))
        return -1;
    static const auto next = real<int (*)(const char*)>("unlink");
    return next(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    if (fails(Call::Unlink, isWatchedPath(path)))
        return -1;
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int fcntl(int descriptor, int command, ...)
{
    static const auto next = real<Fcntl>("fcntl");
    va_list arguments;
    va_start(arguments, command);
    const int result = fcntlThrough(next, descriptor, command, arguments);
    va_end(arguments);
    return result;
}

// Where files are large glibc's headers make a call of fcntl one of fcntl64, which is the same function on 64 bits.
int fcntl64(int descriptor, int command, ...) __attribute__((alias("fcntl")));

} // extern "C"

// The delayed wake-up of a post. Qt's own posts, as a queued signal's, are bound inside Qt and pass unseen.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace {

std::atomic<long> postsDelayed{0};

long postDelayUs()
{
    static const long delay = [] {
        const char* const set = std::getenv("VELMORA_POST_DELAY_US");
        return set ? std::atol(set) : 0L;
    }();
    return delay;
}

} // namespace

extern "C" long velmora_posts_delayed()
{
    return postsDelayed.load();
}

/// Posts as Qt does, which finds the receiving thread's dispatcher before it adds the event and wakes that dispatcher
/// after; here the wake-up comes again after the delay, as in a post that the system held up between the two.
void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    using Post = void (*)(QObject*, QEvent*, int);
    static const auto next = real<Post>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    QAbstractEventDispatcher* const dispatcher =
        postDelayUs() > 0 && receiver ? QAbstractEventDispatcher::instance(receiver->thread()) : nullptr;
    next(receiver, event, priority);
    if (!dispatcher)
        return;
    ++postsDelayed;
    std::this_thread::sleep_for(std::chrono::microseconds(postDelayUs()));
    dispatcher->wakeUp();
}
