#pragma once

#include "support/TestContext.h"

#include <QList>

class QObject;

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

/// Returns once the worker has carried out the requests made so far, and their results have reached this thread.
void awaitWorker(QObject* worker);

// Plain SQL on a connection of its own, which owes nothing to the library.

/// Each row with its columns joined by "|", and NULL written "NULL". A statement that fails ends the program.
QStringList queryFile(const QString& path, const QString& statement);
/// Runs statements on a file, which is made with its folders when it is missing.
void prepareFile(const QString& path, const QStringList& statements);
