#include "Ratio.h"
#include "support/TemporaryHome.h"

#include <QApplication>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <valgrind/callgrind.h>

namespace {

constexpr int kRepetitions = 7;
constexpr double kLeastSeconds = 0.2;
constexpr char kWork[] = "/work";
constexpr char kBaseline[] = "/baseline";
constexpr char kDebugLibraryWarning[] = "Library was built as DEBUG";
/// Where callgrind writes its counts (--callgrind-out-file), set while the run counts instructions.
constexpr char kCountsVariable[] = "VELMORA_BENCH_COUNTS";

/// The instructions counted since the last zeroing, from callgrind's dump of them.
double dumpedInstructions()
{
    static int dumps = 0;
    CALLGRIND_DUMP_STATS;
    QFile dump(QFile::decodeName(std::getenv(kCountsVariable)) + '.' + QString::number(++dumps));
    if (!dump.open(QIODevice::ReadOnly))
        qFatal("No count from callgrind in %s", qPrintable(dump.fileName()));
    for (QByteArray line = dump.readLine(); !line.isEmpty(); line = dump.readLine()) {
        if (line.startsWith("summary: "))
            return line.mid(9).trimmed().toDouble();
    }
    qFatal("No summary in %s", qPrintable(dump.fileName()));
}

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

    /// The machine, without the benchmark library's warning that it "was built as DEBUG": Debian builds it with its
    /// assertions on. They run between the timings; the timed loop lies in the library's header and is built
    /// optimised with this program, so the figures are not affected.
    bool ReportContext(const Context& context) override
    {
        std::ostream& errors = GetErrorStream();
        std::ostringstream basics;
        SetErrorStream(&basics);
        const bool reported = ConsoleReporter::ReportContext(context);
        SetErrorStream(&errors);

        std::istringstream lines(basics.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(kDebugLibraryWarning) == std::string::npos)
                errors << line << '\n';
        }
        return reported;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            m_failed |= run.error_occurred;
            // Counted once, a side has no median.
            const bool isMedian =
                Ratio::countsInstructions() ? run.run_type == Run::RT_Iteration : run.aggregate_name == "median";
            if (run.error_occurred || isMedian)
                ConsoleReporter::ReportRuns({run});
            if (isMedian) {
                const auto cost = run.counters.find(Ratio::kCost);
                m_medians[run.run_name.function_name] =
                    cost != run.counters.end() ? cost->second.value : run.GetAdjustedRealTime();
            }
        }
    }

    /// Prints each figure that was measured with its verdict, and answers how many are over their limit. A figure is
    /// judged as it is printed, to two decimals.
    int printRatios() const
    {
        int measured = 0;
        int over = 0;
        for (const auto& [name, limit] : limits()) {
            const auto work = m_medians.find(name + kWork);
            const auto baseline = m_medians.find(name + kBaseline);
            if (work == m_medians.end() || baseline == m_medians.end())
                continue;
            const double ratio = std::round(work->second / baseline->second * 100) / 100;
            const bool isOver = ratio > limit;
            std::printf("ratio %s %.2f limit %g %s (%.6g against %.6g)\n", name.c_str(), ratio, limit,
                        isOver ? "over" : "within", work->second, baseline->second);
            ++measured;
            over += int{isOver};
        }
        std::printf("%d of %d %s over the limit\n", over, measured, measured == 1 ? "figure" : "figures");
        return over;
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
        benchmark::internal::Benchmark* const registered =
            benchmark::RegisterBenchmark((std::string(name) + suffix).c_str(), side)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        if (countsInstructions())
            registered->Iterations(1)->Repetitions(1);
        else
            registered->Repetitions(kRepetitions)->MinTime(kLeastSeconds);
    }
}

bool Ratio::countsInstructions()
{
    static const bool counts = std::getenv(kCountsVariable) != nullptr;
    return counts;
}

int Ratio::scaled(int count)
{
    return countsInstructions() ? count / 10 : count;
}

Counted::Counted(benchmark::State& state) : m_state(state)
{
    if (Ratio::countsInstructions())
        CALLGRIND_ZERO_STATS;
    m_state.ResumeTiming();
}

Counted::~Counted()
{
    m_state.PauseTiming();
    if (Ratio::countsInstructions())
        m_state.counters[Ratio::kCost] = dumpedInstructions();
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    const TemporaryHome home;
    const QApplication application(argc, argv);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int over = reporter.printRatios();
    return reporter.failed() || over > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
