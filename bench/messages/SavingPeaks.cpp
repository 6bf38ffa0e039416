// Saves a million messages batch by batch, and prints the peak of resident memory in KiB after a tenth and at the end.
#include "History.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TemporaryHome.h"
#include "support/TestAccount.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

/// Not from getrusage, whose peak begins at that of the parent process.
int peakKibibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toInt();
}

} // namespace

int main(int argc, char** argv)
{
    const TemporaryHome home;
    const QCoreApplication application(argc, argv);
    TestAccount account;
    account.openAccount("me");

    const History history{1'000'000, 50};
    for (int saved = 1; saved <= history.batchCount(); ++saved) {
        DBMessageOperateThread::instance()->batchSaveMessage(history.batch(saved - 1));
        awaitWorker(DBMessageOperateThread::instance());
        if (saved == history.batchCount() / 10 || saved == history.batchCount())
            std::printf("%d\n", peakKibibytes());
    }
}
