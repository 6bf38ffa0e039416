#pragma once

#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>
#include <tuple>

/// What the five database workers have in common.
///
/// A request is a method that any thread may call. It emits signal_X, which runs slot_X on the thread that the worker
/// lives in: at once on that thread, queued and in order from any other. A slot holds the worker's mutex and calls one
/// store operation. A write gives no answer; a query answers with a result signal, emitted once under the mutex from
/// the run that counts, so a receiver on the worker's own thread must not make a request from it.
///
/// A request belongs to the account that was open when it was made (OpenAccount). It runs bound to that account, on
/// connections opened at its paths, or, once another account has been opened, not at all: it is dropped with one ERROR
/// line. While a request runs, no thread closes a connection and no other account period begins. A request whose file
/// was moved or removed, before or while it ran, is run once more on the file now at the path.
///
/// The library never destroys a worker: one that an open replaces goes on serving whoever holds them. Signing out, the
/// end of the context, the end of the application object and the end of the process each have every worker carry out
/// the writes queued so far and drop the queued queries; only the end of the process stops the workers for good.
class DBWorker : public QObject
{
    Q_OBJECT

public:
    /// What became of the files after a request met one that opening it again sets right.
    struct Mending
    {
        enum Outcome {
            Mended,        ///< Opened again, or found so by another: the request runs once more.
            AccountClosed, ///< The request's account is no longer the open one: nothing was touched.
            FolderGone,    ///< The account's folder is gone: nothing is made or stored until it is back.
        };
        Outcome outcome = Mended;
        QString folder; ///< The folder that is gone.
    };
    /// Sets the files right for the requests of an account period, one caller at a time.
    using Mender = Mending (*)(quint64 period);

    ~DBWorker() override;

    /// The mender that a request whose file moved calls, and each request while a file waits for its folder. The
    /// openers give it; without one nothing is opened again.
    static void setMender(Mender mender);

    /// Has every worker carry out the writes queued so far, each within the busy timeout, and drop the queued queries;
    /// then waits for a request or retry that runs. A request that this very thread is carrying out is not waited for.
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

protected:
    explicit DBWorker(QObject* parent);

    /// Connects each signal_X to the slot_X with the same parameters.
    void connectLikeNamed();
    /// How a worker connects its requests: automatic, or direct for a worker that carries its requests out on the
    /// caller's thread.
    Qt::ConnectionType requestConnection() const { return m_requestConnection; }

    /// Moves the worker to a thread of its own, which runs while an application object exists.
    void startThread();
    /// Waits for the request that runs. A worker that has started its thread calls this in its destructor.
    void stopThread();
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
        static QBasicMutex mutex;
        static Worker* first = nullptr;

        const QMutexLocker lock(&mutex);
        if (!first)
            first = current();
        return first;
    }

    bool event(QEvent* event) override;

private:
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
    /// Runs it once, bound to the open account, unless it was made in another account period, and tells that period.
    Run runOnce(Invoke invoke, void* request, quint64& period);
    /// Before a request, while a file waits for its folder: looks again. False for a write that must be dropped.
    bool isFolderBack(Kind kind);
    /// Whether the queue delivers this query after a drain began that drops it.
    bool isDroppedQuery() const;
    void logDropped(const char* why);

    /// Carries out the queue up to now, queries aside, and waits for what runs.
    void carryOutQueue();
    /// Then stops the thread of its own, if any.
    void finish();

    QMutex m_mutex;
    QThread m_thread;
    Qt::ConnectionType m_requestConnection = Qt::AutoConnection;
    quint64 m_queuedPeriod = 0;                 ///< The account period of the requests that the queue delivers now.
    std::atomic<quint64> m_marks{0};            ///< Of the drains so far, each posted into the queue.
    quint64 m_marksDelivered = 0;               ///< Of the drains whose mark the queue has delivered.
    std::atomic<QThread*> m_runningOn{nullptr}; ///< The thread that carries out a request, if one runs.
};
