#include "db/workers/DBWorker.h"

#include "context/GlobalData.h"
#include "context/Log.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/HeldFile.h"
#include "db/sql/MovedFile.h"
#include "db/workers/Lifetime.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaMethod>
#include <QSemaphore>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// How long a drain waits for the application's thread to deliver a worker's queue, which it cannot do while that
/// thread waits for the drain's own.
constexpr int kApplicationThreadWaitMs = 30'000;

/// Every worker that lives, in the order made. Never destroyed: the workers' threads outlive the statics.
struct Workers
{
    RankedMutex mutex{LockRank::WorkerRegistry, "the list of workers"};
    std::vector<DBWorker*> all VELMORA_GUARDED_BY(mutex);
    quint64 made VELMORA_GUARDED_BY(mutex) = 0;
    /// Told when a use of a worker through a copy of the list ends.
    std::condition_variable_any usesEnded;
};

Workers& workers()
{
    static auto* const everyWorker = new Workers;
    return *everyWorker;
}

/// Set when the process ends: from then on queries are dropped, and once every queue is carried out nothing more is.
std::atomic<bool> ending{false};
/// While no application object exists, after one did: the threads of the workers stay stopped.
std::atomic<bool> paused{false};

QEvent::Type registeredType()
{
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

/// Posted into each worker's queue when an account period begins. Posted events keep their order, so every request
/// before it was made in the period before.
class PeriodBegins : public QEvent
{
public:
    explicit PeriodBegins(std::shared_ptr<const OpenAccount::Record> account)
        : QEvent(type()), account(std::move(account))
    {
    }

    static QEvent::Type type()
    {
        static const QEvent::Type registered = registeredType();
        return registered;
    }

    const std::shared_ptr<const OpenAccount::Record> account;
};

/// Posted by a drain: the queries before it are dropped, and its delivery tells the drain that the writes before it
/// are carried out.
class QueueMark : public QEvent
{
public:
    QueueMark(quint64 number, std::shared_ptr<QSemaphore> delivered)
        : QEvent(type()), number(number), delivered(std::move(delivered))
    {
    }
    ~QueueMark() override
    {
        // Released also when the event is dropped undelivered, so that no drain waits for ever.
        if (delivered)
            delivered->release();
    }
    Q_DISABLE_COPY_MOVE(QueueMark)

    static QEvent::Type type()
    {
        static const QEvent::Type registered = registeredType();
        return registered;
    }

    const quint64 number;
    const std::shared_ptr<QSemaphore> delivered; ///< Shared, since a drain may stop waiting.
};

/// Tells which thread carries out a worker's request while it lives.
class RunningOn
{
public:
    explicit RunningOn(std::atomic<QThread*>& runningOn) : m_runningOn(runningOn)
    {
        m_runningOn = QThread::currentThread();
    }
    ~RunningOn() { m_runningOn = nullptr; }
    Q_DISABLE_COPY_MOVE(RunningOn)

private:
    std::atomic<QThread*>& m_runningOn;
};

/// The worker whose queued request this thread delivers.
thread_local const DBWorker* delivering = nullptr;

} // namespace

/// A copy of the list of workers, for a drain, a pause, a resume or a count, which go on without the list's mutex. A
/// worker in it may be let go meanwhile: each use finds it in the list first, by its number, which no other worker
/// has, and its destructor waits while the use lasts.
class DBWorker::Listed
{
public:
    /// Calls the call with each worker as it is copied, under the list's mutex.
    template <typename Call>
    explicit Listed(Call whileListed)
    {
        Workers& registry = workers();
        const std::lock_guard<RankedMutex> lock(registry.mutex);
        m_numbers.reserve(registry.all.size());
        for (DBWorker* worker : registry.all) {
            m_numbers.push_back(worker->m_number);
            whileListed(*worker);
        }
    }
    Listed() : Listed([](const DBWorker&) {}) {}

    size_t size() const { return m_numbers.size(); }

    /// Calls the use with the worker, unless it has left the list; its destructor waits until the use returns.
    template <typename Use>
    void use(size_t index, Use use) const
    {
        DBWorker* const worker = stillListed(index, /*beginsAUse*/ true);
        if (!worker)
            return;
        use(*worker);
        Workers& registry = workers();
        {
            const std::lock_guard<RankedMutex> lock(registry.mutex);
            --worker->m_uses;
        }
        registry.usesEnded.notify_all();
    }

    /// The same for a worker that lives on this thread, which alone lets it go, and without keeping its destructor
    /// waiting: what the use delivers may let it go.
    template <typename Use>
    void useHere(size_t index, Use use) const
    {
        if (DBWorker* const worker = stillListed(index, /*beginsAUse*/ false))
            use(*worker);
    }

    /// Under the list's mutex.
    static std::vector<DBWorker*>::iterator find(Workers& registry, quint64 number)
    {
        return std::lower_bound(registry.all.begin(), registry.all.end(), number,
                                [](const DBWorker* worker, quint64 wanted) { return worker->m_number < wanted; });
    }

private:
    DBWorker* stillListed(size_t index, bool beginsAUse) const
    {
        Workers& registry = workers();
        const std::lock_guard<RankedMutex> lock(registry.mutex);
        const auto found = find(registry, m_numbers[index]);
        if (found == registry.all.end() || (*found)->m_number != m_numbers[index])
            return nullptr;
        if (beginsAUse)
            ++(*found)->m_uses;
        return *found;
    }

    std::vector<quint64> m_numbers;
};

template <typename Use>
void DBWorker::forEachListed(Use use)
{
    const Listed listed;
    for (size_t index = 0; index < listed.size(); ++index)
        listed.use(index, use);
}

DBWorker::DBWorker(QObject* parent) : QObject(parent)
{
    finishWorkersAtExit(ExitRegistration::WorkerMade);
    // On the thread as it ends, before a wait for it returns: what stops it may go on to end the process.
    connect(
        &m_thread, &QThread::finished, &m_thread, [] { DatabaseFile::closeThisThreadsConnections(); },
        Qt::DirectConnection);
    // In one step with the marks of a period that begins: the worker takes the record before, and its queue is
    // marked, or the record after.
    OpenAccount::withCurrent([this](std::shared_ptr<const OpenAccount::Record> account) {
        m_queuedAccount = std::move(account);
        Workers& registry = workers();
        const std::lock_guard<RankedMutex> lock(registry.mutex);
        m_number = ++registry.made;
        registry.all.push_back(this);
    });
}

DBWorker::~DBWorker()
{
    // Before the thread ends: a mark posted meanwhile would wake the event dispatcher that its end destroys.
    leaveTheList();
    const std::lock_guard<RankedMutex> lock(m_threadMutex);
    if (m_thread.isRunning() && QThread::currentThread() != &m_thread)
        stopThread();
}

void DBWorker::leaveTheList()
{
    // A use may wait for a request, which takes any lock: none is held here.
    lockorder::taking(LockRank::WorkerEnd, "a worker's end", this);
    Workers& registry = workers();
    std::unique_lock<RankedMutex> lock(registry.mutex);
    const auto found = Listed::find(registry, m_number);
    if (found != registry.all.end() && *found == this)
        registry.all.erase(found);
    // No use waits for a mark, which the thread that lets the worker go may be the one to deliver: a drain that waits
    // for this queue goes on once the worker's undelivered events are dropped with it.
    registry.usesEnded.wait(lock, [this] { return m_uses == 0; });
}

void DBWorker::carryOutQueued()
{
    carryOutQueues();
}

void DBWorker::finishAll()
{
    if (ending.exchange(true))
        return;
    DatabaseFile::leaveEndingThreadsConnectionsOpen();
    carryOutQueues();
    tellWhatWaitsForAnApplication();
    forEachListed([](DBWorker& worker) {
        const std::lock_guard<RankedMutex> lock(worker.m_threadMutex);
        if (worker.m_thread.isRunning() && QThread::currentThread() != &worker.m_thread)
            worker.stopThread();
    });
}

void DBWorker::carryOutQueues()
{
    // Every queue is marked first, so that the workers carry theirs out side by side, each file behind its own locks;
    // and as the list is copied, so that no worker is marked once it has left the list and may stop its thread.
    std::vector<Drain> drains;
    const Listed listed([&drains](DBWorker& worker) { drains.push_back(worker.markQueue()); });
    // Then those that this thread delivers, since what they carry out may be what another worker waits for.
    for (size_t index = 0; index < listed.size(); ++index) {
        if (drains[index].isHere)
            listed.useHere(index, [](DBWorker& worker) { QCoreApplication::sendPostedEvents(&worker); });
    }
    // A worker let go drops its queue: its marks release their drains as they go.
    for (size_t index = 0; index < listed.size(); ++index) {
        awaitDelivery(drains[index]);
        listed.use(index, [](DBWorker& worker) { worker.awaitRunningRequest(); });
    }
}

void DBWorker::pauseThreads()
{
    paused = true;
    forEachListed([](DBWorker& worker) {
        const std::lock_guard<RankedMutex> lock(worker.m_threadMutex);
        if (worker.thread() == &worker.m_thread && QThread::currentThread() != &worker.m_thread)
            worker.stopThread();
    });
}

void DBWorker::resumeThreads()
{
    if (ending || !QCoreApplication::instance())
        return;
    paused = false;
    forEachListed([](DBWorker& worker) {
        const std::lock_guard<RankedMutex> lock(worker.m_threadMutex);
        if (worker.m_isServing && worker.thread() == &worker.m_thread)
            worker.m_thread.start();
    });
}

void DBWorker::startServing()
{
    if (m_isServing)
        return;
    const std::lock_guard<RankedMutex> lock(m_threadMutex);
    if (m_isServing.exchange(true))
        return;
    if (thread() == &m_thread && QCoreApplication::instance() && !paused && !ending)
        m_thread.start();
}

void DBWorker::takeRequest()
{
    if (QThread::currentThread() != thread() && m_requestConnection != Qt::DirectConnection)
        ++m_requestsQueued;
    startServing();
}

void DBWorker::tellWhatWaitsForAnApplication()
{
    if (QCoreApplication::instance())
        return;
    qint64 waiting = 0;
    forEachListed(
        [&waiting](const DBWorker& worker) { waiting += worker.m_requestsQueued - worker.m_requestsDelivered; });
    // Told once for the same requests, which the end of the context and the end of the process may both find.
    static std::atomic<qint64> told{0};
    if (waiting <= told)
        return;
    told = waiting;
    VELMORA_LOG(Error) << " DBWorker::carryOutQueued,ERROR: there is no application object, " << waiting
                       << " requests were never carried out";
}

void DBWorker::connectLikeNamed()
{
    const QByteArray slotPrefix = "slot_";
    const QMetaObject& worker = *metaObject();
    m_className = worker.className();
    const QMetaMethod takeRequest = staticMetaObject.method(staticMetaObject.indexOfMethod("takeRequest()"));

    for (int index = worker.methodOffset(); index < worker.methodCount(); ++index) {
        const QMetaMethod slot = worker.method(index);
        // Each request, not each answer.
        if (slot.methodType() == QMetaMethod::Signal && !(slot.attributes() & QMetaMethod::Cloned) &&
            !slot.name().endsWith("Result"))
            connect(this, slot, this, takeRequest, Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        // A default argument gives a shorter clone, which would carry the request out a second time.
        if (!slot.name().startsWith(slotPrefix) || slot.attributes() & QMetaMethod::Cloned)
            continue;
        const int signal = worker.indexOfSignal("signal_" + slot.methodSignature().mid(slotPrefix.size()));
        if (signal >= 0)
            connect(this, worker.method(signal), this, slot,
                    Qt::ConnectionType(m_requestConnection | Qt::UniqueConnection));
    }
}

void DBWorker::startThread()
{
    moveToThread(&m_thread);
}

void DBWorker::stopThread()
{
    m_thread.quit();
    m_thread.wait();
}

void DBWorker::stayWithTheApplication()
{
    const QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        m_requestConnection = Qt::DirectConnection;
    else if (thread() != application->thread())
        moveToThread(application->thread());
}

void OpenAccount::markPeriod(const std::shared_ptr<const Record>& account)
{
    Workers& registry = workers();
    const std::lock_guard<RankedMutex> lock(registry.mutex);
    for (DBWorker* worker : registry.all)
        worker->postMark(new PeriodBegins(account));
}

void DBWorker::postMark(QEvent* mark)
{
    m_marksMade.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(this, mark);
}

bool DBWorker::event(QEvent* event)
{
    // Before anything of the event is read.
    m_marksMade.load(std::memory_order_acquire);
    if (event->type() == PeriodBegins::type()) {
        m_queuedAccount = static_cast<const PeriodBegins*>(event)->account;
        return true;
    }
    if (event->type() == QueueMark::type()) {
        m_marksDelivered = std::max(m_marksDelivered, static_cast<const QueueMark*>(event)->number);
        if (m_droppedBehindHeldFile > 0 && m_marksDelivered >= m_heldInDrain) {
            VELMORA_LOG(Error) << " DBWorker::carryOutQueued,ERROR: " << m_heldFile
                               << " is held by another process past the busy timeout, " << m_droppedBehindHeldFile
                               << " requests of " << metaObject()->className() << " behind it are dropped";
            m_droppedBehindHeldFile = 0;
        }
        return true;
    }
    if (event->type() != QEvent::MetaCall)
        return QObject::event(event);

    const DBWorker* const outer = std::exchange(delivering, this);
    const bool handled = QObject::event(event);
    delivering = outer;
    return handled;
}

void DBWorker::carryOut(Kind kind, Invoke invoke, void* request, Invoke answer, void* answerData)
{
    if (delivering == this)
        ++m_requestsDelivered;
    if (kind == Kind::Query && (ending || isDroppedQuery()))
        return;
    if (kind == Kind::Write && isBehindAHeldFile()) {
        ++m_droppedBehindHeldFile;
        return;
    }

    Run run = Run::Dropped;
    QString heldFile;
    {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        const RunningOn running(m_runningOn);
        if (DatabaseFile::isAnyAwaitingItsFolder() && !isFolderBack(kind))
            return;
        // A fault that another thread met is mended, and a missing table made, before the request takes its use of
        // the connections: neither may wait while one is held.
        DatabaseFile::upkeep();
        const sql::HeldFileWatch held;
        quint64 period = 0;
        run = runOnce(kind, invoke, request, period);
        if (run == Run::FileMoved) {
            // The fault was told. The file is opened again, unless another worker did so first, and the request run
            // there once more, if its account is still the open one: a second failure is logged by the statement.
            const Mending mending = DatabaseFile::mendFiles(period);
            if (mending.outcome == Mending::AccountClosed)
                logDropped("its account is no longer open, the request is dropped");
            run = Run::Dropped;
            if (mending.outcome == Mending::Mended)
                run = runOnce(kind, invoke, request, period);
            if (run == Run::FileMoved)
                VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: the file moved again, the request is dropped";
        }
        heldFile = held.heldFile();
    }
    // Found held in a drain, the file is not waited for again by the requests that the drain carries out.
    if (!heldFile.isEmpty() && delivering == this && m_marksDelivered < m_marks) {
        m_heldFile = heldFile;
        m_heldInDrain = m_marks;
    }
    // Told once the mutex is free: a receiver on this thread may make another request, or end the process, whose end
    // carries out this worker's queue on this very thread.
    if (run == Run::Done && answer) {
        // A request that a receiver makes runs at once, as any made on this thread.
        const DBWorker* const outer = std::exchange(delivering, nullptr);
        answer(answerData);
        delivering = outer;
    }
}

bool DBWorker::isFolderBack(Kind kind)
{
    const Mending mending = DatabaseFile::mendFiles(OpenAccount::current()->period);
    // A query still answers, from files that it cannot read.
    if (mending.outcome != Mending::FolderGone || kind == Kind::Query)
        return true;
    VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: the folder " << QDir::toNativeSeparators(mending.folder)
                       << " is gone, the request is dropped: " << metaObject()->className();
    return false;
}

DBWorker::Run DBWorker::runOnce(Kind kind, Invoke invoke, void* request, quint64& period)
{
    // No connection closes and no account period begins while the request runs, so that a sign-out or a change of
    // account comes wholly before or after it.
    const sql::ConnectionUse use(sql::ConnectionUse::Scope::Request);
    std::shared_ptr<const OpenAccount::Record> account = OpenAccount::current();
    // A request that came through the queue belongs to the account that was open, or last open, when it was made. One
    // that does not runs at once, for the account open now.
    if (delivering == this && m_queuedAccount->period != account->period) {
        // Its answer would be taken for one about the account open now.
        if (kind == Kind::Query) {
            logDropped("another account is open, the query is dropped");
            return Run::Dropped;
        }
        account = m_queuedAccount;
    }
    period = account->period;

    const OpenAccount::Binding binding(std::move(account));
    sql::MovedFileWatch watch;
    invoke(request);
    return watch.hasSeenMove() ? Run::FileMoved : Run::Done;
}

bool DBWorker::isDroppedQuery() const
{
    return delivering == this && m_marksDelivered < m_marks;
}

bool DBWorker::isBehindAHeldFile() const
{
    return delivering == this && m_marksDelivered < m_heldInDrain;
}

void DBWorker::logDropped(const char* why)
{
    const int signal = senderSignalIndex();
    VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: " << why << ": " << metaObject()->className() << "::"
                       << (signal >= 0 ? QString::fromLatin1(metaObject()->method(signal).name()) : QString("a slot"));
}

DBWorker::Drain DBWorker::markQueue()
{
    // Without an application object no queued request is delivered.
    if (!QCoreApplication::instance())
        return {};
    if (ending && thread() == &m_thread && QThread::currentThread() == &m_thread)
        handOverTheQueue();
    const quint64 number = ++m_marks;
    QThread* const home = thread();
    if (home == QThread::currentThread()) {
        postMark(new QueueMark(number, nullptr));
        return {/*isHere*/ true, nullptr, false, m_className};
    }
    if (home == &m_thread ? !m_thread.isRunning() : !home || !home->isRunning())
        return {};
    auto delivered = std::make_shared<QSemaphore>();
    postMark(new QueueMark(number, delivered));
    return {false, std::move(delivered), home == QCoreApplication::instance()->thread(), m_className};
}

void DBWorker::awaitDelivery(const Drain& drain)
{
    // The worker's own thread always delivers; the application's may be waiting for this one.
    if (drain.delivered &&
        !drain.delivered->tryAcquire(1, drain.isOnTheApplicationsThread ? kApplicationThreadWaitMs : -1))
        VELMORA_LOG(Error) << " DBWorker::carryOutQueued,ERROR: the application's thread does not deliver "
                           << drain.worker << "'s queue, what it holds may be lost";
}

void DBWorker::awaitRunningRequest()
{
    if (m_runningOn != QThread::currentThread()) {
        const std::lock_guard<RankedMutex> wait(m_mutex);
    }
}

void DBWorker::handOverTheQueue()
{
    // Never destroyed: it serves until the process has ended.
    auto* const carrier = new QThread;
    moveToThread(carrier);
    carrier->start();
}
