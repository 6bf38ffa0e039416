// Queues batches of contacts behind a busy worker, and has another thread call exit while the main thread runs the
// event loop:
//
//     exit_on_another_thread RUN
//
// The contact store has carried out one batch before, so that what it made on first use was made after the library
// had set up the end of the process. The worker is let go by an exit handler registered before that first batch, which
// runs after the destructors of what was made later; it waits no longer than kHeldAtMostMs, should the library stop
// the workers before that handler. Every contact of the run carries its name as its nickname.
#include "db/workers/BasicInfoDBOperateThread.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTimer>

#include <cstdlib>
#include <thread>

namespace {

constexpr int kBatches = 100;
constexpr int kBatchSize = 20;
constexpr int kHeldAtMostMs = 5000;

/// At namespace scope, so that it outlives every exit handler.
QSemaphore heldWorker;

QList<FriendData> contacts(const QString& run, int batch)
{
    return numberedContacts(run + '-' + QString::number(batch) + '-', kBatchSize, run);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString run = application.arguments().at(1);

    // Kept for good, as a host keeps its context in a static object.
    static auto* const lastingAccount = new TestAccount;
    lastingAccount->openAccount("me");
    BasicInfoDBOperateThread* const worker = BasicInfoDBOperateThread::instance();

    std::atexit([] { heldWorker.release(); });
    worker->batchSaveFriendInfoList(contacts(run + "-first", 0));
    awaitWorker(worker);

    QMetaObject::invokeMethod(
        worker, [] { heldWorker.tryAcquire(1, kHeldAtMostMs); }, Qt::QueuedConnection);
    for (int batch = 0; batch < kBatches; ++batch)
        worker->batchSaveFriendInfoList(contacts(run, batch));

    QTimer::singleShot(0, [] { std::thread([] { std::exit(EXIT_SUCCESS); }).detach(); });
    return QCoreApplication::exec();
}
