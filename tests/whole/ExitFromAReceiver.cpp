// Ends the process from a receiver of a worker's answer, connected directly so that it runs on the worker's thread,
// while batches wait in that worker's queue:
//
//     exit_from_a_receiver WORKER RUN
//
// WORKER is "message" or "contacts". The worker is held until the query and every batch are queued behind it. Each
// stored row carries the run's name: a message as its content, a contact as its nickname.
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QSemaphore>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kBatches = 20;
constexpr int kBatchSize = 50;

/// Exits from the worker's answer, and queues the batches behind the query.
template <typename Worker, typename Batch>
void exitFromTheAnswer(Worker* worker, Batch queueBatch)
{
    // Shared with the queued call, which may run after this function has returned.
    const auto held = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        worker, [held] { held->acquire(); }, Qt::QueuedConnection);
    QObject::connect(
        worker, &Worker::signal_checkMessageDBResult, worker, [] { std::exit(EXIT_SUCCESS); }, Qt::DirectConnection);
    worker->checkMessageDB();
    for (int batch = 0; batch < kBatches; ++batch)
        queueBatch(batch);
    held->release();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString worker = application.arguments().at(1);
    const QString run = application.arguments().at(2);

    // Kept for good, as a host keeps its context in a static object.
    static auto* const lastingAccount = new TestAccount;
    lastingAccount->openAccount("me");

    if (worker == "message")
        exitFromTheAnswer(DBMessageOperateThread::instance(), [&](int batch) {
            DBMessageOperateThread::instance()->batchSaveMessage(
                numberedMessages("chat", batch * kBatchSize, kBatchSize, run));
        });
    else
        exitFromTheAnswer(BasicInfoDBOperateThread::instance(), [&](int batch) {
            BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(
                numberedContacts(run + '-' + QString::number(batch) + '-', kBatchSize, run));
        });
    return QCoreApplication::exec();
}
