// The example host, as a client engineer first runs it: on a folder of its own, and again on the same folder, which
// then holds the files that the run before left.
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct HostRun
{
    int exitCode = -1;
    QString standardError;
};

HostRun runHost(const QString& folder)
{
    QProcess host;
    host.start(VELMORA_HOST, {folder});
    HostRun run;
    if (host.waitForFinished(60'000) && host.exitStatus() == QProcess::NormalExit)
        run.exitCode = host.exitCode();
    run.standardError = QString::fromUtf8(host.readAllStandardError());
    return run;
}

} // namespace

TEST(ExampleHost, EndsWellAgainOnTheFolderOfItsLastRun)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* which : {"first", "second"}) {
        SCOPED_TRACE(which);
        const HostRun run = runHost(folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        EXPECT_FALSE(run.standardError.contains("A step failed")) << run.standardError;
    }
    const QString log = QString::fromUtf8(readFile(folder.path() + "/host.log"));
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains("[ERROR]")) << log;
}
