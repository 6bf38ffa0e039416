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

int forward(const char* name, int descriptor, int command, void* argument)
{
    const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name));
    return refuses(command, argument) ? -1 : real(descriptor, command, argument);
}

void* argumentOf(va_list& arguments)
{
    return va_arg(arguments, void*);
}

} // namespace

extern "C" int fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* const argument = argumentOf(arguments);
    va_end(arguments);
    return forward("fcntl", descriptor, command, argument);
}

extern "C" int fcntl64(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* const argument = argumentOf(arguments);
    va_end(arguments);
    return forward("fcntl64", descriptor, command, argument);
}
