#pragma once

#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>

/// What the five database workers have in common.
///
/// A request is a method that any thread may call. It emits signal_X, which runs slot_X on the thread that the worker
/// lives in: at once on that thread, queued and in order from any other. A slot holds the worker's mutex and calls one
/// store operation. A write gives no answer; a query answers with a result signal, emitted under the mutex, so a
/// receiver on the worker's own thread must not make a request from it.
///
/// A request belongs to the account that was open when it was made. One that runs after another account has been
/// opened, or once the paths record names another account, is dropped with one ERROR line, so that it never reaches
/// another account's files. While a request runs, no thread closes a connection: a sign-out waits for it.
///
/// The library never destroys a worker: one that an open replaces goes on serving whoever holds them. At the end of the
/// process every worker finishes its queue before the static objects go: the writes are carried out, the queries are
/// dropped. To wait for the requests made so far, make an empty blocking queued call to the worker.
class DBWorker : public QObject
{
    Q_OBJECT

public:
    ~DBWorker() override;

    /// Told by the openers of an account's files. Opening another account's folder than the last one begins a new
    /// account period: the requests made before it no longer run.
    static void accountOpened(const QString& folder);

    /// Carries out what every worker has queued, queries aside, and stops the workers' threads. Later requests are not
    /// carried out. Runs by itself when the process ends.
    static void finishAll();

protected:
    explicit DBWorker(QObject* parent);

    /// Connects each signal_X to the slot_X with the same parameters.
    void connectLikeNamed();
    /// How a worker connects its requests: automatic, or direct for a worker that carries its requests out on the
    /// caller's thread.
    Qt::ConnectionType requestConnection() const { return m_requestConnection; }

    /// Moves the worker to a thread of its own.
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

    /// Carries out a query, which emits its result signal.
    template <typename Query>
    void answered(Query query)
    {
        carryOut(Kind::Query, &invokeRequest<Query>, &query);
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

    void carryOut(Kind kind, Invoke invoke, void* request);
    /// Runs the request once, and tells whether it failed because its file was moved or removed.
    bool runOnce(Invoke invoke, void* request);
    /// Whether the request was made in the current account period, with the paths record naming that account's
    /// files. A request that may not run is logged.
    bool isForTheOpenAccount();
    void finishQueue();

    QMutex m_mutex;
    QThread m_thread;
    Qt::ConnectionType m_requestConnection = Qt::AutoConnection;
    quint64 m_queuedPeriod; ///< The account period of the requests that the queue delivers now.
};
