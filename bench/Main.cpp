#include "Ratio.h"
#include "support/TemporaryHome.h"

#include <QApplication>

#include <cstdio>
#include <map>

namespace {

constexpr int kRepetitions = 7;
constexpr double kLeastSeconds = 0.2;
constexpr char kWork[] = "/work";
constexpr char kBaseline[] = "/baseline";

/// The limits by the name of their figure.
std::map<std::string, double>& limits()
{
    static std::map<std::string, double> limits;
    return limits;
}

/// Prints and keeps the medians.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            m_failed |= run.error_occurred;
            if (run.error_occurred || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
            if (run.aggregate_name == "median") {
                const auto cost = run.counters.find(Ratio::kCost);
                m_medians[run.run_name.function_name] =
                    cost != run.counters.end() ? cost->second.value : run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios() const
    {
        for (const auto& [name, limit] : limits()) {
            const auto work = m_medians.find(name + kWork);
            const auto baseline = m_medians.find(name + kBaseline);
            if (work != m_medians.end() && baseline != m_medians.end())
                std::printf("ratio %s %.2f limit %g\n", name.c_str(), work->second / baseline->second, limit);
        }
    }

    bool failed() const { return m_failed; }

private:
    std::map<std::string, double> m_medians;
    bool m_failed = false;
};

} // namespace

Ratio::Ratio(const char* name, double limit, Side work, Side baseline)
{
    limits()[name] = limit;
    for (const auto& [suffix, side] : {std::pair{kWork, work}, {kBaseline, baseline}}) {
        benchmark::RegisterBenchmark((std::string(name) + suffix).c_str(), side)
            ->Repetitions(kRepetitions)
            ->MinTime(kLeastSeconds)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    const TemporaryHome home;
    const QApplication application(argc, argv);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
