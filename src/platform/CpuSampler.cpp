/*
 * Derives percentages by comparing each reading with the one stored before it.
 */
#include "platform/CpuSampler.h"

namespace platform {

int CpuSampler::sample(const CpuReading& reading)
{
    // Less time than before means that a new process has been given the id.
    if (!m_last || m_last->processId != reading.processId || reading.used < m_last->used) {
        m_last = reading;
        return kNoSample;
    }

    const std::chrono::nanoseconds elapsed = reading.now - m_last->now;
    // The stored reading stays, so the time used counts towards the next sample; going on would
    // divide by zero.
    if (elapsed.count() == 0)
        return kNoSample;

    const std::chrono::nanoseconds usedPerProcessor = (reading.used - m_last->used) / m_processors;
    m_last = reading;
    // Half the divisor is added to round: 50 ms used in 100 ms on 4 processors is 12.5, which
    // gives 13.
    return static_cast<int>((usedPerProcessor * 100 + elapsed / 2) / elapsed);
}

int CpuSampler::average(std::initializer_list<int> samples)
{
    int sum = 0;
    int count = 0;
    for (const int sample : samples) {
        if (sample != kNoSample) {
            sum += sample;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

} // namespace platform
