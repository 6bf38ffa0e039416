// Lets workers go on one thread while another marks every worker's queue, and prints "done" once both have ended. Run
// under the preloaded shim of FailingCalls.h with a post delay, so that each mark wakes its worker's thread once more
// after the delay: a worker whose thread ends meanwhile has freed what that wake-up uses. The workers let go are made
// first, so that they are the first that are marked. It logs into "MODE.log" in the home.
//
//     let_workers_go MODE
//
// MODE is one of:
//   sign-in   the host's thread opens another account, which marks every queue with the new account period, while
//             another thread lets go of two message workers;
//   sign-out  the host's thread signs out, which has every worker carry out its queue, while another thread lets go
//             of two message workers;
//   a-drain-on-another-thread
//             another thread has every worker carry out its queue, and waits for this one, the application's, to
//             deliver the queues of the duu workers, while this thread lets go of a duu worker of its own.
#include "db/DB.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "support/FailingCalls.h"
#include "support/TestAccount.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kWorkers = 2;

/// Returns once another thread's post has begun its delay.
void awaitADelayedPost()
{
    while (failing_calls::postsDelayed() == 0)
        std::this_thread::yield();
}

/// Message workers whose threads run, each with its event dispatcher.
std::vector<std::unique_ptr<DBMessageOperateThread>> serving()
{
    std::vector<std::unique_ptr<DBMessageOperateThread>> workers;
    for (int made = 0; made < kWorkers; ++made) {
        workers.push_back(std::make_unique<DBMessageOperateThread>());
        workers.back()->startServing();
        awaitWorker(workers.back().get());
    }
    return workers;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString mode = application.arguments().at(1);
    TestAccount host(mode + ".log");

    if (mode == "sign-in" || mode == "sign-out") {
        std::vector<std::unique_ptr<DBMessageOperateThread>> workers = serving();
        host.openAccount("a");
        std::thread letGo([&workers] {
            awaitADelayedPost();
            workers.clear();
        });
        if (mode == "sign-in") {
            host.signIn("b");
            DB::openDB("b", host.baseFolder(), true);
        } else {
            DB::closeAllDB();
        }
        letGo.join();
    } else if (mode == "a-drain-on-another-thread") {
        auto own = std::make_unique<DuuDBOperateThread>();
        host.openAccount("a");
        std::atomic<bool> isCarriedOut{false};
        std::thread drain([&isCarriedOut] {
            DBWorker::carryOutQueued();
            isCarriedOut = true;
        });
        awaitADelayedPost();
        own.reset();
        while (!isCarriedOut)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        drain.join();
    }
    std::printf("done\n");
    host.logLines(); // Once they are in the file.
    return 0;
}
