// Preloaded into a test's child, it takes the folder VELMORA_CUT_PATH away as a disk lazily unmounted does: while
// VELMORA_CUT is "1", from the call numbered VELMORA_CUT_FROM on, counted from 1 over the calls that name a path below
// the folder, each such open, look, move, link and removal fails with ENOENT. What is open stays open, as on that disk.
#include "support/InterposedOpens.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<long> callsSeen{0};

bool isBelow(const char* path)
{
    const char* const folder = std::getenv("VELMORA_CUT_PATH");
    return path && folder && *folder && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

/// Whether the call on the path is cut, and then sets errno.
bool isCut(const char* path)
{
    const char* const inForce = std::getenv("VELMORA_CUT");
    if (!inForce || std::strcmp(inForce, "1") != 0 || !isBelow(path))
        return false;
    const char* const from = std::getenv("VELMORA_CUT_FROM");
    if (++callsSeen < (from ? std::atol(from) : 1))
        return false;
    errno = ENOENT;
    return true;
}

/// Answers -1 for a call that is cut, else what the next function of the name answers.
template <typename Function, typename... Arguments>
auto unlessCut(const char* name, const char* path, Arguments... arguments)
{
    using Result = decltype(std::declval<Function>()(arguments...));
    return isCut(path) ? Result(-1) : reinterpret_cast<Function>(dlsym(RTLD_NEXT, name))(arguments...);
}

} // namespace

/// Fails an open that is cut.
template <typename Open>
int answerOpen(const char* path, Open open)
{
    return isCut(path) ? -1 : open();
}

VELMORA_INTERPOSE_OPENS()
VELMORA_INTERPOSE_CHECKED_OPEN(__open_2)
VELMORA_INTERPOSE_CHECKED_OPEN(__open64_2)

#define VELMORA_LOOK(name, Info)                                                                                       \
    extern "C" int name(const char* path, struct Info* info)                                                           \
    {                                                                                                                  \
        return unlessCut<int (*)(const char*, struct Info*)>(#name, path, path, info);                                 \
    }

VELMORA_LOOK(stat, stat)
VELMORA_LOOK(stat64, stat64)
VELMORA_LOOK(lstat, stat)
VELMORA_LOOK(lstat64, stat64)

extern "C" int fstatat(int folder, const char* path, struct stat* info, int flags)
{
    return unlessCut<int (*)(int, const char*, struct stat*, int)>("fstatat", path, folder, path, info, flags);
}

extern "C" int fstatat64(int folder, const char* path, struct stat64* info, int flags)
{
    return unlessCut<int (*)(int, const char*, struct stat64*, int)>("fstatat64", path, folder, path, info, flags);
}

extern "C" int statx(int folder, const char* path, int flags, unsigned mask, struct statx* info)
{
    using StatX = int (*)(int, const char*, int, unsigned, struct statx*);
    return unlessCut<StatX>("statx", path, folder, path, flags, mask, info);
}

extern "C" int access(const char* path, int mode)
{
    return unlessCut<int (*)(const char*, int)>("access", path, path, mode);
}

extern "C" int mkdir(const char* path, mode_t mode)
{
    return unlessCut<int (*)(const char*, mode_t)>("mkdir", path, path, mode);
}

extern "C" int rename(const char* from, const char* to)
{
    return unlessCut<int (*)(const char*, const char*)>("rename", to, from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return unlessCut<int (*)(int, const char*, int, const char*)>("renameat", to, fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    using RenameAt2 = int (*)(int, const char*, int, const char*, unsigned);
    return unlessCut<RenameAt2>("renameat2", to, fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to)
{
    return unlessCut<int (*)(const char*, const char*)>("link", to, from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    using LinkAt = int (*)(int, const char*, int, const char*, int);
    return unlessCut<LinkAt>("linkat", to, fromFolder, from, toFolder, to, flags);
}

extern "C" int unlink(const char* path)
{
    return unlessCut<int (*)(const char*)>("unlink", path, path);
}

extern "C" int unlinkat(int folder, const char* path, int flags)
{
    return unlessCut<int (*)(int, const char*, int)>("unlinkat", path, folder, path, flags);
}
