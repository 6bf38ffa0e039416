#pragma once

// Both sides of the preloaded shim that fails the calls by which SQLite reaches its files (FailingCalls.cpp): the
// child, which arms it where the operation under test begins, and the test, which starts the child under it.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

namespace failing_calls {

// The child's side. Without the shim each does nothing, and disarm() answers 0.

/// From here on the shim counts the calls, and fails the one that it was set to fail.
inline void arm()
{
    if (const auto armShim = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "velmora_fail_arm")))
        armShim();
}

/// From here on every call passes; answers how many calls of the kind the shim saw while it was armed.
inline long disarm()
{
    const auto disarmShim = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "velmora_fail_disarm"));
    const auto calls = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "velmora_fail_calls"));
    if (!disarmShim || !calls)
        return 0;
    disarmShim();
    return calls();
}

/// How many of the program's own posts have begun to wait before their second wake-up; 0 without the shim.
inline long postsDelayed()
{
    const auto delayed = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "velmora_posts_delayed"));
    return delayed ? delayed() : 0;
}

// The test's side.

/// Which call fails: the kind ("read", "write", "sync", "open", "unlink" or "lock"), the Nth after the child arms the
/// shim (0 fails none, and only counts), once or from then on, among the calls on the files whose path holds a text;
/// how much longer each sync of those files takes while the shim is armed; whether the child is killed at the Nth
/// call instead, "before" it or "after" it (for a sync); and how long the program's own posts wait before they
/// wake the receiving thread once more.
struct Failure
{
    const char* call;
    long at = 0;
    bool lastsOn = false;
    QString files = ".db";
    int syncDelayMs = 0;
    QString kill = {};
    int postDelayUs = 0;
};

/// What a child run under the shim left: its exit, the lines it printed, and the ERROR entries of its log from their
/// origin on, "[DBMessage.cpp:12]: text".
struct ChildRun
{
    bool hasEndedWell = false;
    bool wasKilled = false;
    QStringList printed;
    QStringList errors;
    QString standardError;

    /// The number that the child printed after "calls ", which it prints once it disarms the shim.
    long calls() const { return number("calls"); }
    /// The number that the child printed on a line after the name and a space, or -1.
    long number(const QString& name) const;
};

/// Runs the program with the arguments under the shim, and reads the log that it writes at the path.
ChildRun runUnder(const Failure& failure, const QString& program, const QStringList& arguments, const QString& logPath);

} // namespace failing_calls
