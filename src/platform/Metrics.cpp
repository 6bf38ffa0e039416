/*
 * Measures processor time, memory and free disk space through system calls, /proc and Qt. A
 * processor sample reads the process's clock and a monotonic one, then hands both to a single
 * static sampler, which compares them with the reading before. Sampling two processes in turn
 * therefore yields no percentage, as each replaces the other's reading.
 */
#include "platform/Metrics.h"

#include "platform/CpuSampler.h"
#include "platform/Disk.h"

#include <QCoreApplication>
#include <QFile>

#include <ctime>
#include <unistd.h>

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * kKilobyte;
constexpr qint64 kUnknownFreeSpaceMB = 20000;

std::optional<std::chrono::nanoseconds> readClock(clockid_t clock)
{
    timespec time{};
    if (clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::optional<platform::CpuReading> readCpuTimes(qint64 processId)
{
    clockid_t processClock{};
    // Id 0 would stand for the calling process, so it is refused along with negative ones.
    if (processId <= 0 || clock_getcpuclockid(static_cast<pid_t>(processId), &processClock) != 0)
        return std::nullopt;

    const auto used = readClock(processClock);
    // A clock that moves in ticks: by a finer one, samples in a row would measure only the sampling.
    const auto now = readClock(CLOCK_MONOTONIC_COARSE);
    if (!used || !now)
        return std::nullopt;
    return platform::CpuReading{processId, *used, *now};
}

qint64 kilobytesOfPages(qint64 pages)
{
    // sysconf answers -1 on failure, which becomes 0 here; 300 pages of 4096 bytes make 1200.
    return pages > 0 ? pages * sysconf(_SC_PAGESIZE) / kKilobyte : 0;
}

} // namespace

int getProcessCpuSample(qint64 processId)
{
    static platform::CpuSampler sampler(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    const std::optional<platform::CpuReading> reading = readCpuTimes(processId);
    return reading ? sampler.sample(*reading) : platform::CpuSampler::kNoSample;
}

int getProcessCpuUsage()
{
    const qint64 self = QCoreApplication::applicationPid();
    // The samples come back to back, so later ones often fall within the same tick and are left
    // out: 6, -1 and -1 give 6.
    return platform::CpuSampler::average(
        {getProcessCpuSample(self), getProcessCpuSample(self), getProcessCpuSample(self)});
}

qint64 getProcessWorkingSetKB()
{
    constexpr int kResidentPagesField = 1;
    QFile sizes("/proc/self/statm");
    if (!sizes.open(QIODevice::ReadOnly))
        return 0;
    // A missing field reads as empty and so gives 0.
    return kilobytesOfPages(sizes.readAll().split(' ').value(kResidentPagesField).toLongLong());
}

qint64 getPhysicalMemoryKB()
{
    return kilobytesOfPages(sysconf(_SC_PHYS_PAGES));
}

qint64 getDiskFreeSpaceMB(const QString& path)
{
    const std::optional<qint64> bytes = platform::freeDiskBytes(path);
    return bytes ? *bytes / kMegabyte : kUnknownFreeSpaceMB;
}
