// Preloaded into a test's child, it fails one read of the files whose path begins with VELMORA_FAILING_READ_PATH:
// the read numbered VELMORA_FAILING_READ, counted from 1 over those files alone. With VELMORA_FAILING_READ_HOW "short"
// that read finds the end of the file at once; otherwise it fails with EIO.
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

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);
using Read = ssize_t (*)(int, void*, size_t);
using CheckedRead = ssize_t (*)(int, void*, size_t, size_t);

/// The mode that an open takes when it may make the file.
mode_t modeOf(int flags, va_list& arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

#define VELMORA_OPEN(name)                                                                                             \
    extern "C" int name(const char* path, int flags, ...)                                                              \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = modeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        return watch(next<Open>(#name)(path, flags, mode), path);                                                      \
    }
#define VELMORA_OPEN_AT(name)                                                                                          \
    extern "C" int name(int folder, const char* path, int flags, ...)                                                  \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = modeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        return watch(next<OpenAt>(#name)(folder, path, flags, mode), path);                                            \
    }

VELMORA_OPEN(open)
VELMORA_OPEN(open64)
VELMORA_OPEN_AT(openat)
VELMORA_OPEN_AT(openat64)

extern "C" int __open_2(const char* path, int flags)
{
    return watch(next<Open>("__open_2")(path, flags), path);
}

extern "C" int __open64_2(const char* path, int flags)
{
    return watch(next<Open>("__open64_2")(path, flags), path);
}

extern "C" ssize_t read(int descriptor, void* buffer, size_t size)
{
    ssize_t result = 0;
    return fails(descriptor, result) ? result : next<Read>("read")(descriptor, buffer, size);
}

extern "C" ssize_t __read_chk(int descriptor, void* buffer, size_t size, size_t bufferSize)
{
    ssize_t result = 0;
    return fails(descriptor, result) ? result : next<CheckedRead>("__read_chk")(descriptor, buffer, size, bufferSize);
}
