#include "facade/RecordingAnalytics.h"

#include "platform/Analytics.h"

#include <mutex>

RecordingAnalytics analytics;

namespace {

using Text = const char*;

template <typename... Strings>
int record(const char* function, Strings... strings)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    analytics.calls.push_back({function, strings...});
    return analytics.answers[function];
}

} // namespace

// Defined in the test program, these take the place of the library's own functions.
// clang-format off
int qvSetEnviroment(Text a, Text b) { return record(__func__, a, b); }
int qvInit(Text a, Text b) { return record(__func__, a, b); }
int qvExit() { return record(__func__); }
int qvIsTrustUpLoad() { return record(__func__); }
int qvStartReport(Text a, Text b) { return record(__func__, a, b); }
int qvEndReport(Text a) { return record(__func__, a); }
int qvVisitReport(Text a, Text b, Text c) { return record(__func__, a, b, c); }
int qvClickReport(Text a, Text b, Text c, Text d, Text e) { return record(__func__, a, b, c, d, e); }
int qvPlayReport(Text a, Text b) { return record(__func__, a, b); }
int qvRealTimePlayReport(Text a, Text b) { return record(__func__, a, b); }
int qvLoginReport(Text a, Text b, Text c, Text d) { return record(__func__, a, b, c, d); }
// clang-format on
