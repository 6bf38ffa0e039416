/*
 * Opens an account's databases for a test, holds back or drains the workers' queues, and reads or
 * prepares SQLite files through short-lived connections. A test may post work behind a WorkerGate,
 * open the gate, then call awaitWorker() before it looks at the outcome. Awaiting a worker that
 * the gate still holds would never return.
 */
#include "support/TestAccount.h"

#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <utility>

namespace {

QStringList readRows(const QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));

    QStringList rows;
    const int columnCount = query.record().count();
    while (query.next()) {
        QStringList columns;
        // NULL stays apart from an empty text: the row (1, NULL, '') reads "1|NULL|".
        for (int column = 0; column < columnCount; ++column)
            columns.append(query.isNull(column) ? "NULL" : query.value(column).toString());
        rows.append(columns.join('|'));
    }
    return rows;
}

} // namespace

TestAccount::~TestAccount()
{
    DB::closeAllDB();
}

void TestAccount::openAccount(const QString& accountId)
{
    signIn(accountId);
    if (!DB::openDB(accountId, baseFolder(), true) || !CAllUserInfoDB::openDB())
        qFatal("The account %s does not open", qPrintable(accountId));
    SessionDBManager::openDB(accountId, baseFolder());
    DuuDBManager::openDB(accountId, baseFolder());
    AgentDBManager::openDB({}, accountId, baseFolder());
}

QString TestAccount::accountFile(const QString& fileName) const
{
    return baseFolder() + '/' + CommonFun::getMyJid() + '/' + fileName;
}

QList<QObject*> allWorkers()
{
    return {BasicInfoDBOperateThread::instance(), DBMessageOperateThread::instance(),
            SessionDBOperateThread::instance(), DuuDBOperateThread::instance(), AgentDBOperateThread::instance()};
}

WorkerGate::WorkerGate() : m_opened(std::make_shared<QSemaphore>())
{
    for (QObject* worker : {static_cast<QObject*>(BasicInfoDBOperateThread::instance()),
                            static_cast<QObject*>(DBMessageOperateThread::instance()),
                            static_cast<QObject*>(SessionDBOperateThread::instance())}) {
        // Work queued earlier still runs first, then the worker's thread blocks here. The lambda
        // shares the semaphore, which so outlives the gate if a worker comes to it late.
        QMetaObject::invokeMethod(
            worker, [opened = m_opened] { opened->acquire(); }, Qt::QueuedConnection);
        ++m_held;
    }
}

WorkerGate::~WorkerGate()
{
    open();
}

void WorkerGate::open()
{
    // The exchange lets the destructor follow an explicit open(): the first call releases 3, the
    // next 0.
    m_opened->release(std::exchange(m_held, 0));
}

void awaitWorker(QObject* worker)
{
    const auto nothing = [] {};
    // A blocking call to the caller's own thread would deadlock. From another, it returns once the
    // worker has passed what was queued before.
    if (worker->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(worker, nothing, Qt::BlockingQueuedConnection);
    // Delivers what the worker posted back to objects of this thread.
    QCoreApplication::sendPostedEvents();
}

QStringList queryFile(const QString& path, const QString& statement)
{
    const QString name = QUuid::createUuid().toString();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=30000");
    db.open();
    const QStringList rows = readRows(db, statement);
    // Qt wants no handle left on a connection when it is removed.
    db = {};
    QSqlDatabase::removeDatabase(name);
    return rows;
}

void prepareFile(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    // Each statement has a connection of its own, so no transaction or temporary table reaches the
    // next.
    for (const QString& statement : statements)
        queryFile(path, statement);
}
