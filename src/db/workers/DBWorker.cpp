#include "db/workers/DBWorker.h"

#include "context/GlobalData.h"
#include "context/Log.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/MovedFile.h"
#include "db/workers/Lifetime.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaMethod>
#include <QSemaphore>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// How long a drain waits for the application's thread to deliver a worker's queue, which it cannot do while that
/// thread waits for the drain's own.
constexpr int kApplicationThreadWaitMs = 30'000;

/// Every worker ever made. Never destroyed: the workers' threads outlive the statics.
struct Workers
{
    QMutex mutex;
    std::vector<DBWorker*> all;
};

Workers& workers()
{
    static auto* const everyWorker = new Workers;
    return *everyWorker;
}

std::vector<DBWorker*> everyWorker()
{
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    return registry.all;
}

/// Set when the process ends: from then on queries are dropped, and once every queue is carried out nothing more is.
std::atomic<bool> ending{false};

QEvent::Type registeredType()
{
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

/// Posted into each worker's queue when an account period begins. Posted events keep their order, so every request
/// before it was made in the period before.
class PeriodBegins : public QEvent
{
public:
    explicit PeriodBegins(quint64 number) : QEvent(type()), number(number) {}

    static QEvent::Type type()
    {
        static const QEvent::Type registered = registeredType();
        return registered;
    }

    const quint64 number;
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

std::atomic<DBWorker::Mender> currentMender{nullptr};

void markQueues(quint64 period)
{
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    for (DBWorker* worker : registry.all)
        QCoreApplication::postEvent(worker, new PeriodBegins(period));
}

/// What the context runs when it is unregistered or destroyed.
void carryOutForTheContext()
{
    DBWorker::carryOutQueued();
    // Stores called directly on other threads.
    const sql::ConnectionsIdle idle;
}

} // namespace

DBWorker::DBWorker(QObject* parent) : QObject(parent)
{
    finishWorkersAtExit();
    OpenAccount::setPeriodListener(&markQueues);
    GlobalData::setRequestsAwaiter(&carryOutForTheContext);
    m_queuedPeriod = OpenAccount::current()->period;
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    registry.all.push_back(this);
}

DBWorker::~DBWorker()
{
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    registry.all.erase(std::remove(registry.all.begin(), registry.all.end(), this), registry.all.end());
}

void DBWorker::setMender(Mender mender)
{
    currentMender = mender;
}

void DBWorker::carryOutQueued()
{
    for (DBWorker* worker : everyWorker())
        worker->carryOutQueue();
}

void DBWorker::finishAll()
{
    if (ending.exchange(true))
        return;
    for (DBWorker* worker : everyWorker())
        worker->finish();
}

void DBWorker::pauseThreads()
{
    for (DBWorker* worker : everyWorker()) {
        if (worker->thread() == &worker->m_thread && QThread::currentThread() != &worker->m_thread)
            worker->stopThread();
    }
}

void DBWorker::resumeThreads()
{
    if (ending || !QCoreApplication::instance())
        return;
    for (DBWorker* worker : everyWorker()) {
        if (worker->thread() == &worker->m_thread)
            worker->m_thread.start();
    }
}

void DBWorker::connectLikeNamed()
{
    const QByteArray slotPrefix = "slot_";
    const QMetaObject& worker = *metaObject();

    for (int index = worker.methodOffset(); index < worker.methodCount(); ++index) {
        const QMetaMethod slot = worker.method(index);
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
    if (QCoreApplication::instance())
        m_thread.start();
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

bool DBWorker::event(QEvent* event)
{
    if (event->type() == PeriodBegins::type()) {
        m_queuedPeriod = static_cast<const PeriodBegins*>(event)->number;
        return true;
    }
    if (event->type() == QueueMark::type()) {
        m_marksDelivered = std::max(m_marksDelivered, static_cast<const QueueMark*>(event)->number);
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
    if (kind == Kind::Query && (ending || isDroppedQuery()))
        return;

    const QMutexLocker lock(&m_mutex);
    const RunningOn running(m_runningOn);
    if (DatabaseFile::isAnyAwaitingItsFolder() && !isFolderBack(kind))
        return;
    quint64 period = 0;
    Run run = runOnce(invoke, request, period);
    const Mender mend = currentMender;
    if (run == Run::FileMoved && mend) {
        // The fault was told. The file is opened again, unless another worker did so first, and the request run there
        // once more, if its account is still the open one: a second failure is logged by the statement.
        const Mending mending = mend(period);
        if (mending.outcome == Mending::AccountClosed)
            logDropped("its account is no longer open, the request is dropped");
        if (mending.outcome != Mending::Mended)
            return;
        run = runOnce(invoke, request, period);
        if (run == Run::FileMoved)
            VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: the file moved again, the request is dropped";
    }
    if (run == Run::Done && answer)
        answer(answerData);
}

bool DBWorker::isFolderBack(Kind kind)
{
    const Mender mend = currentMender;
    if (!mend)
        return true;
    const Mending mending = mend(OpenAccount::current()->period);
    // A query still answers, from files that it cannot read.
    if (mending.outcome != Mending::FolderGone || kind == Kind::Query)
        return true;
    VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: the folder " << QDir::toNativeSeparators(mending.folder)
                       << " is gone, the request is dropped: " << metaObject()->className();
    return false;
}

DBWorker::Run DBWorker::runOnce(Invoke invoke, void* request, quint64& period)
{
    // No connection closes and no account period begins while the request runs, so that a sign-out or a change of
    // account comes wholly before or after it.
    const sql::ConnectionUse use(sql::ConnectionUse::Scope::Request);
    std::shared_ptr<const OpenAccount::Record> account = OpenAccount::current();
    period = account->period;
    // A request that does not come through the queue runs at once, in the period that is current.
    if (delivering == this && m_queuedPeriod != account->period) {
        logDropped("another account is open, the request is dropped");
        return Run::Dropped;
    }

    const OpenAccount::Binding binding(std::move(account));
    sql::MovedFileWatch watch;
    invoke(request);
    return watch.hasSeenMove() ? Run::FileMoved : Run::Done;
}

bool DBWorker::isDroppedQuery() const
{
    return delivering == this && m_marksDelivered < m_marks;
}

void DBWorker::logDropped(const char* why)
{
    const int signal = senderSignalIndex();
    VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: " << why << ": " << metaObject()->className() << "::"
                       << (signal >= 0 ? QString::fromLatin1(metaObject()->method(signal).name()) : QString("a slot"));
}

void DBWorker::carryOutQueue()
{
    // Without an application object no queued request is delivered.
    if (QCoreApplication::instance()) {
        const quint64 number = ++m_marks;
        QThread* const home = thread();
        if (home == QThread::currentThread()) {
            QCoreApplication::postEvent(this, new QueueMark(number, nullptr));
            QCoreApplication::sendPostedEvents(this);
        } else if (home == &m_thread ? m_thread.isRunning() : home && home->isRunning()) {
            const auto delivered = std::make_shared<QSemaphore>();
            QCoreApplication::postEvent(this, new QueueMark(number, delivered));
            // The worker's own thread always delivers; the application's may be waiting for this one.
            if (!delivered->tryAcquire(1, home == &m_thread ? -1 : kApplicationThreadWaitMs))
                VELMORA_LOG(Error) << " DBWorker::carryOutQueued,ERROR: the application's thread does not deliver "
                                   << metaObject()->className() << "'s queue, what it holds may be lost";
        }
    }
    // A request made on another thread directly, or the retry of one, runs under the mutex. This thread's own is not
    // waited for.
    if (m_runningOn != QThread::currentThread()) {
        const QMutexLocker wait(&m_mutex);
    }
}

void DBWorker::finish()
{
    carryOutQueue();
    if (m_thread.isRunning() && QThread::currentThread() != &m_thread)
        stopThread();
}
