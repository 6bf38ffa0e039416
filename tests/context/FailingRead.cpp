// Preloaded into a test's child, it fails one read of the files whose path begins with VELMORA_FAILING_READ_PATH:
// the read numbered VELMORA_FAILING_READ, counted from 1 over those files alone. With VELMORA_FAILING_READ_HOW "short"
// that read finds the end of the file at once; otherwise it fails with EIO.
#include "support/InterposedOpens.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kDescriptors = 4096;

/// Which descriptors are open on such a file.
std::atomic<bool> isWatched[kDescriptors];
std::atomic<long> readsSeen{0};

bool isWatchedPath(const char* path)
{
    const char* const prefix = std::getenv("VELMORA_FAILING_READ_PATH");
    return path && prefix && *prefix && std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

int watch(int descriptor, const char* path)
{
    if (descriptor >= 0 && descriptor < kDescriptors)
        isWatched[descriptor] = isWatchedPath(path);
    return descriptor;
}

/// The result that the read is to give instead of its own, when it is the one to fail.
bool fails(int descriptor, ssize_t& result)
{
    if (descriptor < 0 || descriptor >= kDescriptors || !isWatched[descriptor])
        return false;
    const char* const number = std::getenv("VELMORA_FAILING_READ");
    if (!number || ++readsSeen != std::atol(number))
        return false;
    const char* const how = std::getenv("VELMORA_FAILING_READ_HOW");
    if (how && std::strcmp(how, "short") == 0) {
        result = 0;
        return true;
    }
    errno = EIO;
    result = -1;
    return true;
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Read = ssize_t (*)(int, void*, size_t);
using CheckedRead = ssize_t (*)(int, void*, size_t, size_t);

} // namespace

/// Watches the descriptor that an open gives.
template <typename Open>
int answerOpen(const char* path, Open open)
{
    return watch(open(), path);
}

VELMORA_INTERPOSE_OPENS()
VELMORA_INTERPOSE_CHECKED_OPEN(__open_2)
VELMORA_INTERPOSE_CHECKED_OPEN(__open64_2)

extern "C" ssize_t read(int descriptor, void* buffer, size_t size)
{
    ssize_t result = 0;
    return fails(descriptor, result) ? result : interposed::next<Read>("read")(descriptor, buffer, size);
}

extern "C" ssize_t __read_chk(int descriptor, void* buffer, size_t size, size_t bufferSize)
{
    ssize_t result = 0;
    return fails(descriptor, result)
               ? result
               : interposed::next<CheckedRead>("__read_chk")(descriptor, buffer, size, bufferSize);
}
