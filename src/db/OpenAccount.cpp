#include "db/OpenAccount.h"

#include "context/BoundAccount.h"
#include "context/CommonFun.h"
#include "context/Log.h"
#include "db/Connections.h"
#include "db/DBConnectPool.h"
#include "db/DatabaseFile.h"
#include "db/sql/ConnectionUse.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace {

/// The current record, replaced whole under the period's mutex and read whole without it. Never destroyed: the
/// workers' threads outlive the static objects.
std::shared_ptr<const OpenAccount::Record>& currentRecord()
{
    static auto* const record = new std::shared_ptr<const OpenAccount::Record>(std::make_shared<OpenAccount::Record>());
    return *record;
}

thread_local const OpenAccount::Binding* innermostBinding = nullptr;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString OpenAccount::Record::pathOf(int kind) const
{
    const FileKind& file = DatabaseFile::ofKind(kind).kind();
    return hasConfig && file.pathKey ? config.*file.pathKey : QString();
}

std::shared_ptr<const OpenAccount::Record> OpenAccount::current()
{
    return std::atomic_load(&currentRecord());
}

RankedMutex& OpenAccount::periodMutex()
{
    static auto* const mutex = new RankedMutex(LockRank::Period, "the account period");
    return *mutex;
}

std::shared_ptr<const OpenAccount::Record> OpenAccount::ofThisThread()
{
    return innermostBinding ? innermostBinding->m_record : current();
}

bool OpenAccount::isNamedByThePathsRecord(const QString& folder)
{
    const UserConfig* const config = CommonFun::getUserContext();
    if (!config)
        return true;
    const QString opened = cleanAbsolute(folder);
    for (const QString* path :
         {&config->basicInfoDbPath, &config->messageDbPath, &config->sessionDbPath, &config->duuDbPath}) {
        if (path->isEmpty())
            continue;
        const QString named = cleanAbsolute(QFileInfo(*path).path());
        if (named != opened) {
            VELMORA_LOG(Error) << "refused to open the files in \"" << opened
                               << "\": the paths record names those in \"" << named << "\"";
            return false;
        }
    }
    return true;
}

void OpenAccount::opened(const QString& folder)
{
    // No file is opened again meanwhile for the period before.
    const OpeningTurn turn;
    auto record = std::make_shared<Record>();
    record->folder = cleanAbsolute(folder);
    // Read on the host's thread, which is the one that writes them.
    if (const UserConfig* const config = CommonFun::getUserContext()) {
        record->config = *config;
        record->hasConfig = true;
    }
    if (GlobalData* const context = CommonFun::getGlobalData()) {
        if (const CurrentUserInfo* const user = context->getCurrentUser()) {
            record->user = *user;
            record->hasUser = true;
        }
    }

    const std::shared_ptr<const Record> before = current();
    const bool isAnother = !before->folder.isEmpty() && before->folder != record->folder;
    record->period = before->period + (isAnother ? 1 : 0);

    // Another period may not begin while a request of the last one runs. The workers mark their queues in the same
    // step as the record is replaced, so that what was queued before belongs to the last period, and what comes after
    // to the new one, and a worker made meanwhile takes the one record or the other with its marks.
    std::unique_ptr<sql::ConnectionsIdle> idle;
    if (isAnother)
        idle = std::make_unique<sql::ConnectionsIdle>();
    const std::lock_guard<RankedMutex> lock(periodMutex());
    if (isAnother)
        markPeriod(record);
    std::atomic_store(&currentRecord(), std::shared_ptr<const Record>(std::move(record)));
}

struct OpenAccount::Binding::Copies
{
    UserConfig config;
    CurrentUserInfo user;
    BoundAccount bound;

    explicit Copies(const Record& record)
        : config(record.config), user(record.user),
          bound(record.hasConfig ? &config : nullptr, record.hasUser ? &user : nullptr,
                record.period != current()->period)
    {
    }
};

OpenAccount::Binding::Binding(std::shared_ptr<const Record> record)
    : m_record(std::move(record)), m_outer(innermostBinding), m_copies(std::make_unique<Copies>(*m_record))
{
    innermostBinding = this;
}

OpenAccount::Binding::~Binding()
{
    m_copies.reset();
    innermostBinding = m_outer;
}
