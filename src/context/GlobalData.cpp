#include "context/GlobalData.h"

#include "context/BoundAccount.h"
#include "context/CommonFun.h"
#include "platform/Network.h"
#include "records/FriendData.h"
#include "records/ThemeData.h"

#include <QSet>

#include <mutex>
#include <utility>

/// A set of table names that any thread may use. Like SQLite it tells names apart without regard to the case of ASCII
/// letters, so that "msgrecord_Bob" and "msgrecord_bob" are one table.
class GlobalData::TableNames
{
public:
    bool contains(const QString& name) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_names.contains(key(name));
    }

    void add(const QString& name)
    {
        const QMutexLocker lock(&m_mutex);
        m_names.insert(key(name));
    }

    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_names.clear();
    }

private:
    static QString key(QString name)
    {
        for (QChar& c : name) {
            if (c >= 'A' && c <= 'Z')
                c = QChar(c.unicode() + ('a' - 'A'));
        }
        return name;
    }

    mutable QMutex m_mutex;
    QSet<QString> m_names;
};

GlobalData::GlobalData()
    : m_myProfile(std::make_unique<Guarded<MyProfileData>>()), m_knownMessageTables(std::make_unique<TableNames>()),
      m_knownAgentTables(std::make_unique<TableNames>()), m_theme(std::make_unique<Guarded<ThemeData>>())
{
}

GlobalData::~GlobalData()
{
    // A context destroyed while registered is unregistered first, which carries out what the workers hold.
    if (CommonFun::getGlobalData() == this)
        CommonFun::setGlobalData(nullptr);
    else
        awaitRequests();
}

MyProfileData GlobalData::getMyProfile() const
{
    return m_myProfile->get();
}

void GlobalData::setMyProfile(const MyProfileData& profile)
{
    m_myProfile->set(profile);
}

void GlobalData::setMessageDatabase(QSqlDatabase* database)
{
    m_messageDatabase = database;
    m_knownMessageTables->clear();
}

void GlobalData::setAgentDatabase(QSqlDatabase* database)
{
    m_agentDatabase = database;
    m_knownAgentTables->clear();
}

// The known tables are those of the open files. A request of an earlier account, which runs on that account's own
// files, neither trusts nor adds to them.

bool GlobalData::containsMsgTable(const QString& name) const
{
    return !BoundAccount::isBoundToAnEarlierAccount() && m_knownMessageTables->contains(name);
}

void GlobalData::addMsgTable(const QString& name)
{
    if (!BoundAccount::isBoundToAnEarlierAccount())
        m_knownMessageTables->add(name);
}

bool GlobalData::containsAgentTable(const QString& name) const
{
    return !BoundAccount::isBoundToAnEarlierAccount() && m_knownAgentTables->contains(name);
}

void GlobalData::addAgentTable(const QString& name)
{
    if (!BoundAccount::isBoundToAnEarlierAccount())
        m_knownAgentTables->add(name);
}

void GlobalData::setBasicInfoDBOperateThread(BasicInfoDBOperateThread* worker)
{
    const std::lock_guard<RankedMutex> lock(m_workerMutex);
    m_basicInfoWorker = worker;
}

void GlobalData::setDBMessageOperateThread(DBMessageOperateThread* worker)
{
    const std::lock_guard<RankedMutex> lock(m_workerMutex);
    m_messageWorker = worker;
}

void GlobalData::setDuuDBOperateThread(DuuDBOperateThread* worker)
{
    const std::lock_guard<RankedMutex> lock(m_workerMutex);
    m_duuWorker = worker;
}

void GlobalData::setSessionDBOperateThread(SessionDBOperateThread* worker)
{
    const std::lock_guard<RankedMutex> lock(m_workerMutex);
    m_sessionWorker = worker;
}

void GlobalData::setAgentDBOperateThread(AgentDBOperateThread* worker)
{
    const std::lock_guard<RankedMutex> lock(m_workerMutex);
    m_agentWorker = worker;
}

ThemeData GlobalData::getTheme() const
{
    return m_theme->get();
}

void GlobalData::setTheme(const ThemeData& theme)
{
    m_theme->set(theme);
}

ThemeData GlobalData::setThemeIfEmpty(const ThemeData& theme)
{
    ThemeData offered = theme;
    return m_theme->change([&](ThemeData& stored) {
        if (stored.isEmpty())
            std::swap(stored, offered);
        return stored;
    });
}

void GlobalData::replaceThemeIfSet(const ThemeData& theme)
{
    ThemeData replacement = theme;
    m_theme->change([&](ThemeData& stored) {
        if (!stored.isEmpty())
            std::swap(stored, replacement);
    });
}

void GlobalData::setMacAddress(const QString& address)
{
    if (platform::hardwareAddresses().contains(address))
        m_macAddress = address;
}
