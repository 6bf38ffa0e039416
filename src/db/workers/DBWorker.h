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
/// The library never destroys a worker: one that an open replaces goes on serving whoever holds it. To wait for the
/// requests made so far, before closing for instance, make an empty blocking queued call to the worker.
class DBWorker : public QObject
{
    Q_OBJECT

protected:
    explicit DBWorker(QObject* parent) : QObject(parent) {}

    /// Connects each signal_X to the slot_X with the same parameters.
    void connectLikeNamed();

    /// Moves the worker to a thread of its own.
    void startThread();
    /// Waits for the request that runs. A worker that has started its thread calls this in its destructor.
    void stopThread();

    template <typename Operation, typename... Arguments>
    void locked(Operation operation, const Arguments&... arguments)
    {
        const QMutexLocker lock(&m_mutex);
        std::invoke(operation, arguments...);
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

private:
    QMutex m_mutex;
    QThread m_thread;
};
