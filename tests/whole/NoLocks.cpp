// Preloaded into a test's child, it makes every file lock fail with ENOLCK, as a mount does that refuses locks.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool refuses(int command, void* argument)
{
    const bool isLock = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
    if (!isLock || static_cast<const struct flock*>(argument)->l_type == F_UNLCK)
        return false;
    errno = ENOLCK;
    return true;
}

using Fcntl = int (*)(int, int, ...);

/// The one argument that a lock command takes, passed on to the call of that name unless it is refused.
int forward(const char* name, int descriptor, int command, va_list& arguments)
{
    void* const argument = va_arg(arguments, void*);
    const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name));
    return refuses(command, argument) ? -1 : real(descriptor, command, argument);
}

} // namespace

extern "C" int fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    const int result = forward("fcntl", descriptor, command, arguments);
    va_end(arguments);
    return result;
}

// Where files are large glibc's headers make a call of fcntl one of fcntl64, which is the same function on 64 bits.
extern "C" int fcntl64(int descriptor, int command, ...) __attribute__((alias("fcntl")));
