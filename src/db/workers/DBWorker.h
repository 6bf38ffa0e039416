#pragma once

#include "context/LockOrder.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

class QSemaphore;

/// What the five database workers have in common.
///
/// A request is a method that any thread may call. It emits signal_X, which runs slot_X on the thread that the worker
/// lives in: at once on that thread, queued and in order from any other. A slot holds the worker's mutex and calls one
/// store operation. A write gives no answer; a query answers with a result signal, emitted once from the run that
/// counts, after the mutex is released: a receiver on the worker's own thread may make another request, or end the
/// process.
///
/// A request belongs to the account that was open, or last open, when it was made (OpenAccount). It runs bound to that
/// account, on connections opened at its paths, even once another account has been opened; a query queued before
/// another account opened is dropped with one ERROR line. While a request runs, no thread closes a connection and no
/// other account period begins. A request whose file was moved or removed, before or while it ran, is run once more on
/// the file now at the path.
///
/// The library never destroys a worker: one that an open replaces goes on serving whoever holds them. Signing out, the
/// end of the context, the end of the application object and the end of the process each have every worker carry out
/// the writes queued so far and drop the queued queries; only the end of the process stops the workers for good.
class DBWorker : public QObject
{
    Q_OBJECT

public:
    /// What became of the files after a request met one that opening it again sets right.
    using Mending = DatabaseFile::Mending;

    /// Leaves the list of workers, so that no mark is posted into its queue from then on; waits for a drain, pause,
    /// resume or count that uses it through its copy of the list; then stops the thread of its own, after the request
    /// that runs. What is still queued is dropped, and a drain that waits for the queue goes on. Called with no lock of
    /// the library held, on any thread but the worker's own, or for the duu and agent workers on the application's.
    ~DBWorker() override;

    /// Has every worker carry out the writes queued so far, each within the busy timeout, and drop the queued queries;
    /// then waits for a request or retry that runs. A request that this very thread is carrying out is not waited for.
    /// The workers carry their queues out side by side. Once a batch finds its file held by another process, the writes
    /// queued behind it for the same worker are dropped without a wait, and told in one ERROR line.
    /// Without an application object nothing queued can be delivered, and only the running requests are waited for.
    static void carryOutQueued();

    /// The same, and then stops the workers' threads: later requests are not carried out. Runs by itself when the
    /// process ends.
    static void finishAll();

    /// Stops the workers' own threads for want of an application object, without which no queued request could be
    /// delivered: what is queued meanwhile waits.
    static void pauseThreads();
    /// Starts them again once an application object exists.
    static void resumeThreads();

    /// Without an application object, logs at ERROR how many requests wait in the workers' queues, never to be carried
    /// out unless one is made. Called when the context goes and when the process ends.
    static void tellWhatWaitsForAnApplication();

    /// Starts the worker's own thread, if it has one, unless it runs already: the first request does so, and the
    /// context when it hands the worker out. A worker that nobody asks anything runs no thread.
    void startServing();

protected:
    explicit DBWorker(QObject* parent);

    /// Connects each signal_X to the slot_X with the same parameters.
    void connectLikeNamed();
    /// How a worker connects its requests: automatic, or direct for a worker that carries its requests out on the
    /// caller's thread.
    Qt::ConnectionType requestConnection() const { return m_requestConnection; }

    /// Moves the worker to a thread of its own, which runs from its first request on, while an application object
    /// exists. The worker stops it when it is destroyed.
    void startThread();
    /// For a worker without a thread of its own: it lives on the application's thread, which outlasts every other;
    /// with no application object it carries its requests out on the thread that makes them.
    void stayWithTheApplication();

    /// Carries out a write.
    template <typename Operation, typename... Arguments>
    void locked(Operation operation, const Arguments&... arguments)
    {
        auto request = [&] { std::invoke(operation, arguments...); };
        carryOut(Kind::Write, &invokeRequest<decltype(request)>, &request);
    }

    /// Carries out a query. The query computes and returns its answer, a callable that emits the result signal, which
    /// is called once, from the run that counts.
    template <typename Query>
    void answered(Query query)
    {
        std::optional<std::invoke_result_t<Query&>> answer;
        auto run = [&] { answer.emplace(query()); };
        auto tell = [&] { (*answer)(); };
        carryOut(Kind::Query, &invokeRequest<decltype(run)>, &run, &invokeRequest<decltype(tell)>, &tell);
    }

    /// A query's answer: a callable that emits the result signal with these values.
    template <typename Worker, typename... Parameters, typename... Values>
    auto answer(void (Worker::*signal)(Parameters...), Values&&... values)
    {
        return [worker = static_cast<Worker*>(this), signal, kept = std::make_tuple(std::forward<Values>(values)...)] {
            std::apply([&](const auto&... value) { (worker->*signal)(value...); }, kept);
        };
    }

    /// The first worker that the context's getter answers; null is not kept.
    template <typename Worker>
    static Worker* firstOf(Worker* (*current)())
    {
        static RankedMutex mutex{LockRank::FirstWorker, "the first worker of a kind"};
        static Worker* first = nullptr;

        const std::lock_guard<RankedMutex> lock(mutex);
        if (!first)
            first = current();
        return first;
    }

    bool event(QEvent* event) override;

private:
    friend class OpenAccount;
    class Listed;

    /// Waits for the request that runs, and for the thread of its own to end.
    void stopThread();
    /// Leaves the list, and waits until no copy of it uses the worker.
    void leaveTheList();

    /// Connected directly to every signal of the worker: runs on the thread that makes the request.
    Q_INVOKABLE void takeRequest();

    enum class Kind { Write, Query };
    using Invoke = void (*)(void*);

    template <typename Request>
    static void invokeRequest(void* request)
    {
        (*static_cast<Request*>(request))();
    }

    enum class Run { Done, Dropped, FileMoved };

    /// Runs the request, once more after its file moved, and then tells the answer, if any.
    void carryOut(Kind kind, Invoke invoke, void* request, Invoke answer = nullptr, void* answerData = nullptr);
    /// Runs it once, bound to the account that it was made for, and tells that account's period. A query made for an
    /// earlier account is dropped.
    Run runOnce(Kind kind, Invoke invoke, void* request, quint64& period);
    /// Before a request, while a file waits for its folder: looks again. False for a write that must be dropped.
    bool isFolderBack(Kind kind);
    /// Whether the queue delivers this query after a drain began that drops it.
    bool isDroppedQuery() const;
    /// Whether the queue delivers this write in a drain that found the worker's file held by another process.
    bool isBehindAHeldFile() const;
    void logDropped(const char* why);

    /// A drain's mark in one worker's queue.
    struct Drain
    {
        bool isHere = false;                    ///< The calling thread delivers the queue.
        std::shared_ptr<QSemaphore> delivered;  ///< Released by another thread that delivers it.
        bool isOnTheApplicationsThread = false; ///< Which may be waiting for the calling thread.
        const char* worker = nullptr;           ///< The class of the worker.
    };

    /// Posts a mark of the worker's own into its queue, while it is in the list of workers.
    void postMark(QEvent* mark);

    /// Carries out the workers' queues up to now, queries aside, and waits for what runs.
    static void carryOutQueues();
    /// Calls the use with each worker of a copy of the list that is still in the list.
    template <typename Use>
    static void forEachListed(Use use);
    /// Under the list's mutex.
    Drain markQueue();
    /// Waits until another thread has delivered the mark, if one does.
    static void awaitDelivery(const Drain& drain);
    /// A request made on another thread directly, or the retry of one, runs under the mutex. This thread's own is not
    /// waited for.
    void awaitRunningRequest();
    /// Moves the worker, with its queue, to a new thread. The process ends on the worker's own thread, which has
    /// destroyed its thread-local objects, the database layer's among them, and can carry out no more requests.
    void handOverTheQueue();

    RankedMutex m_mutex{LockRank::WorkerRequest, "a worker's request"};
    QThread m_thread;
    RankedMutex m_threadMutex{LockRank::WorkerThread, "a worker's thread"}; ///< Starts and stops the thread of its own.
    std::atomic<bool> m_isServing{false}; ///< Since the first request, or since the context handed it out.
    Qt::ConnectionType m_requestConnection = Qt::AutoConnection;
    /// The account of the requests that the queue delivers now.
    std::shared_ptr<const OpenAccount::Record> m_queuedAccount;
    std::atomic<quint64> m_marks{0}; ///< Of the drains so far, each posted into the queue.
    /// Counts the marks made for the queue, stored after each is made and loaded before one is read, so that the
    /// thread that delivers it sees it whole without relying on what the queue does unseen.
    std::atomic<quint64> m_marksMade{0};
    quint64 m_marksDelivered = 0;               ///< Of the drains whose mark the queue has delivered.
    std::atomic<QThread*> m_runningOn{nullptr}; ///< The thread that carries out a request, if one runs.
    QString m_heldFile;                         ///< Found held by another process in the drain below.
    quint64 m_heldInDrain = 0;                  ///< The mark of that drain.
    int m_droppedBehindHeldFile = 0;            ///< Of the writes that it has not carried out so far.
    std::atomic<qint64> m_requestsQueued{0};    ///< Made on other threads than the worker's, so far.
    std::atomic<qint64> m_requestsDelivered{0}; ///< Of those, delivered by the queue so far.

    /// Its class, once made, for the threads that find it in the list of workers.
    std::atomic<const char*> m_className{"DBWorker"};
    /// Its place among the workers made, in order; set under the list's mutex as it joins the list.
    quint64 m_number = 0;
    /// The uses of it through copies of the list that have begun and not ended; under the list's mutex.
    int m_uses = 0;
};
