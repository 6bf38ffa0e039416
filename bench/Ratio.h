#pragma once

#include <benchmark/benchmark.h>

/// One figure of ./run bench: the median cost of some work, divided by that of its baseline in the same run. It is
/// judged within its limit or over it, and a figure over its limit fails the run. Define one at file scope.
///
/// The cost of a side is its real time for one iteration, unless it sets the counter kCost.
///
/// Under callgrind (./run bench --instructions) only the figures whose both sides count their work with Counted are
/// measured, each side once, on a run of a tenth of the size: their cost is then the instructions that they executed.
class Ratio
{
public:
    using Side = void (*)(benchmark::State&);

    static constexpr char kCost[] = "cost";

    Ratio(const char* name, double limit, Side work, Side baseline);

    /// Whether the run counts instructions instead of timing.
    static bool countsInstructions();
    /// A number of messages or rows, a tenth of it while counting instructions.
    static int scaled(int count);
};

/// The part of one iteration that its side costs, from its making to its end: timed, or counted in instructions. Make
/// it while the side's timing is paused.
class Counted
{
public:
    explicit Counted(benchmark::State& state);
    ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    benchmark::State& m_state;
};
