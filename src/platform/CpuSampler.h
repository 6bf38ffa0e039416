#pragma once

#include <QtGlobal>

#include <chrono>
#include <initializer_list>
#include <optional>

namespace platform {

/// How much processor time a process had used at some moment.
struct CpuReading
{
    qint64 processId = 0;
    std::chrono::nanoseconds used{}; ///< Kernel and user time, on all processors together.
    std::chrono::nanoseconds now{};
};

/// Turns successive readings into percentages of the whole machine.
class CpuSampler
{
public:
    static constexpr int kNoSample = -1;

    explicit CpuSampler(int processors) : m_processors(qMax(1, processors)) {}

    /// The rounded percentage since the reading before. The first reading of a process is only stored, and one for
    /// which no time has passed is ignored; both answer kNoSample.
    int sample(const CpuReading& reading);

    /// The truncated average of the real samples; 0 when there is none.
    static int average(std::initializer_list<int> samples);

private:
    int m_processors;
    std::optional<CpuReading> m_last;
};

} // namespace platform
