#include "db/workers/DBWorker.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/Log.h"
#include "context/UserConfig.h"
#include "db/DatabaseFile.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/MovedFile.h"
#include "db/workers/Lifetime.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

/// The time from one opening of an account's folder to the opening of another's.
struct AccountPeriod
{
    quint64 number = 0;
    QString folder;        ///< Empty until the first account of the process opens.
    QString basicInfoPath; ///< Of the folder. The pool opens the file that the paths record names, which must be it.
};

/// Every worker ever made and the current account period. Never destroyed: the workers' threads outlive the statics.
struct Workers
{
    QMutex mutex;
    std::vector<DBWorker*> all;
    AccountPeriod period;
};

Workers& workers()
{
    static auto* const everyWorker = new Workers;
    return *everyWorker;
}

std::atomic<bool> ending{false};

/// Posted into each worker's queue when an account period begins. Posted events keep their order, so every request
/// before it was made in the period before.
class PeriodBegins : public QEvent
{
public:
    explicit PeriodBegins(quint64 number) : QEvent(type()), number(number) {}

    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }

    const quint64 number;
};

/// The worker whose queued request this thread delivers.
thread_local const DBWorker* delivering = nullptr;

/// Whether the paths record names no file, or the file of the account period.
bool namesFileOf(const AccountPeriod& period)
{
    const UserConfig* const account = CommonFun::getUserContext();
    const QString named = account ? account->basicInfoDbPath : QString();
    return named.isEmpty() || period.basicInfoPath.isEmpty() || named == period.basicInfoPath ||
           QDir::cleanPath(QFileInfo(named).absoluteFilePath()) == period.basicInfoPath;
}

} // namespace

DBWorker::DBWorker(QObject* parent) : QObject(parent)
{
    finishWorkersAtExit();
    // Every request holds a connection use while it runs.
    GlobalData::setRequestsAwaiter([] { const sql::ConnectionsIdle idle; });
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    m_queuedPeriod = registry.period.number;
    registry.all.push_back(this);
}

DBWorker::~DBWorker()
{
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    registry.all.erase(std::remove(registry.all.begin(), registry.all.end(), this), registry.all.end());
}

void DBWorker::accountOpened(const QString& folder)
{
    finishWorkersAtExit();
    const QString opened = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    Workers& registry = workers();
    const QMutexLocker lock(&registry.mutex);
    AccountPeriod& period = registry.period;
    const bool isAnother = !period.folder.isEmpty() && period.folder != opened;
    period.folder = opened;
    period.basicInfoPath = opened + "/basicInfo.db";
    if (!isAnother)
        return;

    ++period.number;
    for (DBWorker* worker : registry.all)
        QCoreApplication::postEvent(worker, new PeriodBegins(period.number));
}

void DBWorker::finishAll()
{
    if (ending.exchange(true))
        return;

    std::vector<DBWorker*> all;
    {
        Workers& registry = workers();
        const QMutexLocker lock(&registry.mutex);
        all = registry.all;
    }
    for (DBWorker* worker : all)
        worker->finishQueue();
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
    if (event->type() != QEvent::MetaCall)
        return QObject::event(event);

    const DBWorker* const outer = std::exchange(delivering, this);
    const bool handled = QObject::event(event);
    delivering = outer;
    return handled;
}

void DBWorker::carryOut(Kind kind, Invoke invoke, void* request)
{
    if (!isForTheOpenAccount())
        return;
    if (ending && kind == Kind::Query)
        return;

    const QMutexLocker lock(&m_mutex);
    if (!runOnce(invoke, request))
        return;

    // The first failure was told. The file is opened anew, and a second failure is logged by the statement.
    DatabaseFile::reopenMoved();
    if (runOnce(invoke, request))
        VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: the file moved again, the request is dropped";
}

bool DBWorker::runOnce(Invoke invoke, void* request)
{
    const sql::MovedFileWatch watch;
    // No connection closes while the request runs, so that a sign-out comes wholly before or after it.
    const sql::ConnectionUse use;
    invoke(request);
    return watch.hasSeenMove();
}

bool DBWorker::isForTheOpenAccount()
{
    AccountPeriod now;
    {
        Workers& registry = workers();
        const QMutexLocker lock(&registry.mutex);
        now = registry.period;
    }
    // A request that does not come through the queue runs at once, in the period that is current.
    const quint64 made = delivering == this ? m_queuedPeriod : now.number;
    if (made == now.number && namesFileOf(now))
        return true;

    const int signal = senderSignalIndex();
    VELMORA_LOG(Error) << " DBWorker::carryOut,ERROR: another account is open, the request is dropped: "
                       << metaObject()->className() << "::"
                       << (signal >= 0 ? QString::fromLatin1(metaObject()->method(signal).name()) : QString("a slot"));
    return false;
}

void DBWorker::finishQueue()
{
    if (m_thread.isRunning()) {
        if (QThread::currentThread() == &m_thread)
            return;
        // Queued after every request made so far. Without an application object no event is delivered any more.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(
                this, [this] { m_thread.quit(); }, Qt::QueuedConnection);
        else
            m_thread.quit();
        m_thread.wait();
    } else if (thread() == QThread::currentThread()) {
        QCoreApplication::sendPostedEvents(this);
    }
}
