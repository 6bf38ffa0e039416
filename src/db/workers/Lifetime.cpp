#include "db/workers/Lifetime.h"

#include "db/Connections.h"
#include "db/workers/DBWorker.h"

#include <QCoreApplication>
#include <QMutex>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// The thread that loads the library, which is the one that returns from main.
const std::thread::id mainThread = std::this_thread::get_id();

/// Its destructor runs when the main thread leaves main or calls exit, before the destructors of static objects.
struct FinishesTheWorkers
{
    ~FinishesTheWorkers() { DBWorker::finishAll(); }
};

/// Adds the post routine of the application object that lives now, unless it has one. Queued requests are delivered
/// only while an application object lives: its destructor first calls the post routines, last added first, and the
/// constructor of the next one the pre routines. What is queued in between waits for it. Qt SQL adds its own post
/// routine, which forgets every connection's name, again at the first driver lookup after an application object's
/// end: looked up first, it runs after ours, once the workers' threads are paused.
void finishTheWorkersWithTheApplication()
{
    static std::atomic<const QCoreApplication*> routineAddedFor{nullptr};
    const QCoreApplication* const application = QCoreApplication::instance();
    if (!application || routineAddedFor.exchange(application) == application)
        return;
    isDriverAvailable("QSQLITE");
    qAddPostRoutine([] {
        // Qt forgets its post routines once it has called them, not its pre routines.
        routineAddedFor = nullptr;
        DBWorker::carryOutQueued();
        DBWorker::pauseThreads();
    });
}

} // namespace

void holdUntilExit(QObject* object)
{
    static QBasicMutex mutex;
    static auto* const held = new std::vector<QObject*>;

    const QMutexLocker lock(&mutex);
    held->push_back(object);
}

void finishWorkersAtExit(ExitRegistration registration)
{
    finishTheWorkersWithTheApplication();
    // Each later application object has the workers serve again, and carry out their queues when it goes.
    static std::once_flag resumes;
    std::call_once(resumes, [] {
        qAddPreRoutine([] {
            finishTheWorkersWithTheApplication();
            DBWorker::resumeThreads();
        });
    });

    // For an exit on another thread: it runs before the statics made so far. The first open has made the database
    // layer's, Qt's connections and its driver among them; later ones make no more.
    static std::once_flag registered;
    if (registration == ExitRegistration::AccountOpened)
        std::call_once(registered, [] { std::atexit([] { DBWorker::finishAll(); }); });

    if (std::this_thread::get_id() == mainThread) {
        static thread_local const FinishesTheWorkers finisher;
        (void)finisher;
    }
}
