/*
 * Runs a program as a child with the shim preloaded and gathers what it leaves behind. The failure
 * to cause travels in environment variables set for the child alone, and the child's exit, output
 * and log are read once the wait for it is over.
 */
#include "support/FailingCalls.h"

#include "support/Testing.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>

namespace failing_calls {

long ChildRun::number(const QString& name) const
{
    // The space keeps "calls" from matching a longer name that starts the same way; "calls 12"
    // gives 12.
    const QString prefix = name + ' ';
    for (const QString& line : printed) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toLong();
    }
    return -1;
}

ChildRun runUnder(const Failure& failure, const QString& program, const QStringList& arguments, const QString& logPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beside what is preloaded already, as the shim that lets ThreadSanitizer see Qt's locks.
    environment.insert("LD_PRELOAD",
                       QStringList{environment.value("LD_PRELOAD"), FAILING_CALLS_SHIM}.join(' ').trimmed());
    // The sanitizers' runtime would otherwise insist on coming first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("VELMORA_FAIL_CALL", failure.call);
    environment.insert("VELMORA_FAIL_AT", QString::number(failure.at));
    environment.insert("VELMORA_FAIL_LASTS", failure.lastsOn ? "on" : "once");
    environment.insert("VELMORA_FAIL_FILES", failure.files);
    environment.insert("VELMORA_SYNC_DELAY_MS", QString::number(failure.syncDelayMs));
    // Removed when no kill is asked for, so that a value inherited from the test's environment
    // cannot take effect.
    if (failure.kill.isEmpty())
        environment.remove("VELMORA_FAIL_KILL");
    else
        environment.insert("VELMORA_FAIL_KILL", failure.kill);
    environment.insert("VELMORA_POST_DELAY_US", QString::number(failure.postDelayUs));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    ChildRun run;
    // The exit is looked at after the wait has succeeded; a child that does not start or takes
    // over two minutes has not ended well.
    run.hasEndedWell =
        child.waitForFinished(120'000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // For a child ended by a signal, Qt on Unix reports a crash and gives the signal's number as
    // the exit code.
    run.wasKilled = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
    run.printed = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.standardError = QString::fromUtf8(child.readAllStandardError());

    // An entry ends at a line feed followed by a date or by the end of the log, so a message of
    // several lines stays whole. The lookahead leaves the date in the next entry.
    static const QRegularExpression endOfEntry(R"(\n(?=\[\d{4}-\d\d-\d\d |\z))");
    const QString level = "][ERROR]";
    for (const QString& entry : QString::fromUtf8(readFile(logPath)).split(endOfEntry, Qt::SkipEmptyParts)) {
        if (entry.contains(level))
            run.errors.append(entry.section(level, 1));
    }
    return run;
}

} // namespace failing_calls
