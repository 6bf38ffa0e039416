#pragma once

#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

/// What a child process answers that did not end normally.
constexpr qint64 kChildCrashed = -1;

/// Runs the call in a child process of this one, which shares all that the test has set up, and answers the
/// non-negative number that the call answered there. Only the calling thread goes on in the child: a lock that another
/// thread held at that moment stays held there, so let the test's other threads fall idle first.
template <typename Call>
qint64 answerInAChild(Call call)
{
    int channel[2];
    if (pipe(channel) != 0)
        return kChildCrashed;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const qint64 answer = call();
        const bool written = write(channel[1], &answer, sizeof answer) == sizeof answer;
        _exit(written ? 0 : 1); // No destructors and no exit handlers: they belong to the parent.
    }
    close(channel[1]);
    qint64 answer = kChildCrashed;
    if (child < 0 || read(channel[0], &answer, sizeof answer) != sizeof answer)
        answer = kChildCrashed;
    close(channel[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : kChildCrashed;
}

/// Whether the call answers true in a child process in which no file grows beyond `bytes`, as on a full disk: 1 or
/// 0, or kChildCrashed.
template <typename Call>
qint64 answerOnAFullDisk(rlim_t bytes, Call call)
{
    return answerInAChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        return qint64(bool(call()));
    });
}

/// How far resident memory grew at its peak, in KiB, while the call ran in a child process; or kChildCrashed.
template <typename Call>
qint64 peakGrowthOf(Call call)
{
    const auto status = [](const char* field) {
        QFile file("/proc/self/status");
        file.open(QIODevice::ReadOnly);
        return QString(file.readAll()).section(field, 1).section("kB", 0, 0).trimmed().toLongLong();
    };
    return answerInAChild([&] {
        // Writing 5 there starts the peak afresh at what the process holds now.
        QFile peak("/proc/self/clear_refs");
        if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1 || !peak.flush())
            return kChildCrashed;
        const qint64 before = status("VmHWM:");
        call();
        return status("VmHWM:") - before;
    });
}
