#pragma once

#include <map>
#include <string>
#include <vector>

/// An analytics library that notes every call and answers what the test tells it to.
struct RecordingAnalytics
{
    /// The function's name, then its arguments.
    using Call = std::vector<std::string>;

    std::vector<Call> calls;
    std::map<std::string, int> answers; ///< By function; 0 for the others.
};

extern RecordingAnalytics analytics;
