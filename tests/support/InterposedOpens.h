#pragma once

// The C library's calls that open a file, taken over by a shim that a test preloads into its child. The shim defines,
// before it uses the macros below, the function that answers each of them:
//
//     template <typename Open> int answerOpen(const char* path, Open open);
//
// where open() makes the call itself and answers what it answers.

#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace interposed {

/// The function of the name that the shim stands before.
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The mode that an open takes when it may make the file.
inline mode_t modeOf(int flags, va_list& arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);
using CheckedOpen = int (*)(const char*, int);

} // namespace interposed

/// open or open64.
#define VELMORA_INTERPOSE_OPEN(name)                                                                                   \
    extern "C" int name(const char* path, int flags, ...)                                                              \
    {                                                                                                                  \
        static const auto call = interposed::next<interposed::Open>(#name);                                            \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = interposed::modeOf(flags, arguments);                                                      \
        va_end(arguments);                                                                                             \
        return answerOpen(path, [&] { return call(path, flags, mode); });                                              \
    }

/// openat or openat64.
#define VELMORA_INTERPOSE_OPEN_AT(name)                                                                                \
    extern "C" int name(int folder, const char* path, int flags, ...)                                                  \
    {                                                                                                                  \
        static const auto call = interposed::next<interposed::OpenAt>(#name);                                          \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = interposed::modeOf(flags, arguments);                                                      \
        va_end(arguments);                                                                                             \
        return answerOpen(path, [&] { return call(folder, path, flags, mode); });                                      \
    }

/// __open_2 or __open64_2, which checked builds call where the flags make no file.
#define VELMORA_INTERPOSE_CHECKED_OPEN(name)                                                                           \
    extern "C" int name(const char* path, int flags)                                                                   \
    {                                                                                                                  \
        static const auto call = interposed::next<interposed::CheckedOpen>(#name);                                     \
        return answerOpen(path, [&] { return call(path, flags); });                                                    \
    }

/// The four calls that open a file by its path.
#define VELMORA_INTERPOSE_OPENS()                                                                                      \
    VELMORA_INTERPOSE_OPEN(open)                                                                                       \
    VELMORA_INTERPOSE_OPEN(open64)                                                                                     \
    VELMORA_INTERPOSE_OPEN_AT(openat)                                                                                  \
    VELMORA_INTERPOSE_OPEN_AT(openat64)
