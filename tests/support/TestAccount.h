#pragma once

#include "support/TestContext.h"

#include <QList>

#include <memory>

class QObject;
class QSemaphore;

/// A context whose accounts are opened as a host opens them. It closes everything when it goes.
class TestAccount : public TestContext
{
public:
    using TestContext::TestContext;
    ~TestAccount();

    /// Signs in and opens all six databases.
    void openAccount(const QString& accountId);

    /// The path of a file of the signed-in account, such as "basicInfo.db".
    QString accountFile(const QString& fileName) const;
};

/// The first worker of each of the five kinds, as instance() answers them.
QList<QObject*> allWorkers();

/// Keeps the workers that have threads of their own busy until it opens, so that what is asked of them meanwhile
/// stays queued. The duu and agent workers wait for this thread's event loop anyway. It opens when it goes; the calls
/// that it queued share its semaphore, so they may run after it has gone.
class WorkerGate
{
public:
    WorkerGate();
    ~WorkerGate();
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    /// Any thread, but one at a time.
    void open();

private:
    const std::shared_ptr<QSemaphore> m_opened;
    int m_held = 0;
};

/// Returns once the worker has carried out the requests made so far, and their results have reached this thread.
void awaitWorker(QObject* worker);

// Plain SQL on a connection of its own, which owes nothing to the library.

/// Each row with its columns joined by "|", and NULL written "NULL". A statement that fails ends the program.
QStringList queryFile(const QString& path, const QString& statement);
/// Runs statements on a file, which is made with its folders when it is missing.
void prepareFile(const QString& path, const QStringList& statements);
