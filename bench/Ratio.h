#pragma once

#include <benchmark/benchmark.h>

/// One figure of ./run bench: the median cost of some work, divided by that of its baseline in the same run. It is
/// judged within its limit or over it, and a figure over its limit fails the run. Define one at file scope.
///
/// The cost of a side is its real time for one iteration, unless it sets the counter kCost.
class Ratio
{
public:
    using Side = void (*)(benchmark::State&);

    static constexpr char kCost[] = "cost";

    Ratio(const char* name, double limit, Side work, Side baseline);
};
