// Preloaded into a test's child, it stops the child at one sync of the files whose path holds VELMORA_STOP_FILES, so
// that the test finds it in the middle of a save, to kill it there or to let it go on:
//
//     VELMORA_STOP_AT     N, from 1: the sync (fsync, fdatasync) counted over the calls on those files
//     VELMORA_STOP_WHEN   "before" the call reaches the disk, or "after" it
//
// A file made without a name (O_TMPFILE) counts under the path of its folder. At that sync the child prints "stopped"
// on its standard output and stops itself (SIGSTOP) until the test continues it (SIGCONT) or kills it.
#include "support/InterposedOpens.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr int kDescriptors = 4096;

std::atomic<bool> watched[kDescriptors];
std::atomic<long> syncs{0};

bool isWatchedPath(const char* path)
{
    const char* const files = std::getenv("VELMORA_STOP_FILES");
    return path && files && *files && std::strstr(path, files);
}

bool isWatched(int descriptor)
{
    return descriptor >= 0 && descriptor < kDescriptors && watched[descriptor].load();
}

void stopHere()
{
    static const char kStopped[] = "stopped\n";
    if (::write(STDOUT_FILENO, kStopped, sizeof kStopped - 1) < 0)
        return;
    std::raise(SIGSTOP);
}

/// Makes the sync through the next function of the name, stopping before or after it where it is the one.
int syncThrough(const char* name, int descriptor)
{
    const char* const at = std::getenv("VELMORA_STOP_AT");
    const char* const when = std::getenv("VELMORA_STOP_WHEN");
    const bool isTheOne = isWatched(descriptor) && at && ++syncs == std::atol(at);
    const bool isAfter = when && std::strcmp(when, "after") == 0;
    if (isTheOne && !isAfter)
        stopHere();
    const int result = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name))(descriptor);
    if (isTheOne && isAfter)
        stopHere();
    return result;
}

} // namespace

/// Watches the descriptor of an open whose path holds the text.
template <typename Open>
int answerOpen(const char* path, Open open)
{
    const int descriptor = open();
    if (descriptor >= 0 && descriptor < kDescriptors)
        watched[descriptor] = isWatchedPath(path);
    return descriptor;
}

VELMORA_INTERPOSE_OPENS()

extern "C" {

int close(int descriptor)
{
    if (descriptor >= 0 && descriptor < kDescriptors)
        watched[descriptor] = false;
    return reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"))(descriptor);
}

int fsync(int descriptor)
{
    return syncThrough("fsync", descriptor);
}

int fdatasync(int descriptor)
{
    return syncThrough("fdatasync", descriptor);
}

} // extern "C"
