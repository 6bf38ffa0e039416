#pragma once

#include <QString>

/// A process's share of all processors since the previous sample, in percent. -1 when there is nothing to compare:
/// for the first sample, one of another process than the last, one within the same clock tick, or an unknown process.
/// This and the next function share their state, and are for one thread.
int getProcessCpuSample(qint64 processId);

/// This process's share: the average of those of three immediate samples that are not -1, or else 0.
int getProcessCpuUsage();

// Both are 0 when the system cannot tell.
qint64 getProcessWorkingSetKB();
qint64 getPhysicalMemoryKB();

/// All free space on the volume that holds the path; 20000 when the system cannot tell.
qint64 getDiskFreeSpaceMB(const QString& path);
