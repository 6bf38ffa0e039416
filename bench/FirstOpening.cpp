// What a new account's first opening costs on a slow disk, in syncs of its database and journal files, against six
// plain files each made in one commit: the floor of one commit a file.
#include "Ratio.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

enum class Files { NewAccount, Floor };

/// One run of each side gives all its repetitions: the count does not vary with the machine's load.
double syncs(Files files)
{
    static const auto runOnTheSlowDisk = [](const char* what) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", SLOW_DISK);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(OPEN_NEW_FILES, {what});
        if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
            qFatal("%s %s failed: %s", OPEN_NEW_FILES, what, program.readAllStandardError().constData());
        return program.readAllStandardOutput().trimmed().toDouble();
    };
    static const double account = runOnTheSlowDisk("account");
    static const double floor = runOnTheSlowDisk("floor");
    return files == Files::NewAccount ? account : floor;
}

template <Files Which>
void firstOpening(benchmark::State& state)
{
    for (auto _ : state)
        state.counters[Ratio::kCost] = syncs(Which);
}

const Ratio kFirstOpeningSyncs("first-opening-syncs", 1.5, firstOpening<Files::NewAccount>, firstOpening<Files::Floor>);

} // namespace
