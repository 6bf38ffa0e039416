/*
 * Holds the CPU, memory and disk readings to known answers. The sampler gets readings made by
 * hand, each a process id, its CPU time and the clock, so its results are exact, while the
 * functions that ask the running system are mostly held to bounds. A sampler compares each reading
 * with one that it stored before, so the order of the calls within a test matters.
 */
#include "platform/Metrics.h"

#include "platform/CpuSampler.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include <unistd.h>

using namespace std::chrono_literals;
using platform::CpuSampler;

TEST(CpuSampler, AnswersTheRoundedShareOfAllProcessors)
{
    CpuSampler sampler(4);
    EXPECT_EQ(sampler.sample({7, 100ms, 1s}), -1);
    // 1020 ms of CPU time in 1 s on 4 processors is 25.5 percent; the next reading adds 1016 ms,
    // which is 25.4.
    EXPECT_EQ(sampler.sample({7, 1120ms, 2s}), 26); // 25.5
    EXPECT_EQ(sampler.sample({7, 2136ms, 3s}), 25); // 25.4
}

TEST(CpuSampler, ReadingWithinTheSameTickIsNotStored)
{
    CpuSampler sampler(1);
    sampler.sample({7, 0ms, 1s});
    EXPECT_EQ(sampler.sample({7, 300ms, 1s}), -1);
    // Measured from the first reading, 500 ms in 1 s. Had the 300 ms been stored, this would be
    // 20.
    EXPECT_EQ(sampler.sample({7, 500ms, 2s}), 50);
}

TEST(CpuSampler, AnotherProcessStartsAfresh)
{
    CpuSampler sampler(1);
    sampler.sample({7, 100ms, 1s});
    EXPECT_EQ(sampler.sample({8, 9000ms, 2s}), -1);
    EXPECT_EQ(sampler.sample({8, 9100ms, 3s}), 10);
    EXPECT_EQ(sampler.sample({8, 20ms, 4s}), -1) << "the id was given to a new process";
}

TEST(CpuSampler, OnlyRealSamplesAreAveraged)
{
    EXPECT_EQ(CpuSampler::average({-1, -1, 5}), 5);
    // The mean of 0 and 5 is 2.5, cut to 2; the -1 is not counted as a sample, but the 0 is.
    EXPECT_EQ(CpuSampler::average({0, -1, 5}), 2);
    EXPECT_EQ(CpuSampler::average({-1, -1, -1}), 0);
}

TEST(Metrics, RealProcessesAreSampledOnceTheClockHasTicked)
{
    for (const qint64 process : {QCoreApplication::applicationPid(), qint64(getppid())}) {
        int sample = getProcessCpuSample(process);
        EXPECT_EQ(sample, -1);
        for (int tries = 0; sample == -1 && tries < 1000; ++tries) {
            usleep(1000);
            sample = getProcessCpuSample(process);
        }
        EXPECT_GE(sample, 0);
    }
    EXPECT_GE(getProcessCpuUsage(), 0);

    // 16777216 lies above the highest process id that Linux gives out, 4194304.
    constexpr qint64 kNoSuchProcess = 1 << 24;
    EXPECT_EQ(getProcessCpuSample(kNoSuchProcess), -1);
}

TEST(Metrics, WorkingSetGrowsWithMemoryThatIsUsed)
{
    constexpr int kKilobytes = 64 * 1024;
    const qint64 before = getProcessWorkingSetKB();
    // Filling the array writes to its pages, which makes them resident; memory that is merely
    // reserved would not count.
    const QByteArray used(kKilobytes * 1024, 'x');

    EXPECT_NEAR(getProcessWorkingSetKB() - before, kKilobytes, kKilobytes / 2);
    EXPECT_GT(getPhysicalMemoryKB(), getProcessWorkingSetKB());
}

TEST(Metrics, FreeSpaceIsInMegabytesOrElseTheFallback)
{
    EXPECT_LE(getDiskFreeSpaceMB(homePath("")), QStorageInfo(homePath("")).bytesTotal() >> 20);
    EXPECT_GT(getDiskFreeSpaceMB(homePath("")), 0);
    EXPECT_EQ(getDiskFreeSpaceMB("Q:/no/such/drive"), 20000);
}
