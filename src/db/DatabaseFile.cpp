#include "db/DatabaseFile.h"

#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "db/OpenAccount.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/MovedFile.h"
#include "db/sql/Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QThread>

#include <atomic>

namespace {

std::atomic<int> filesAwaitingTheirFolder{0};

} // namespace

// None of the six is ever destroyed: the workers' threads outlive the static objects.

DatabaseFile& DatabaseFile::basicInfo()
{
    static auto* const file = new DatabaseFile("basicInfo.db", "VelmoraIMBasicInfo", &GlobalData::getBasicInfoDatabase,
                                               &GlobalData::setBasicInfoDatabase);
    return *file;
}

DatabaseFile& DatabaseFile::messages()
{
    static auto* const file = new DatabaseFile("localDataNew.db", "VelmoraIMMessageRecord",
                                               &GlobalData::getMessageDatabase, &GlobalData::setMessageDatabase);
    return *file;
}

DatabaseFile& DatabaseFile::sessions()
{
    static auto* const file = new DatabaseFile("sessionManager.db", "VelmoraIMSession", &GlobalData::getSessionDatabase,
                                               &GlobalData::setSessionDatabase);
    return *file;
}

DatabaseFile& DatabaseFile::duu()
{
    static auto* const file =
        new DatabaseFile("duuInfo.db", "VelmoraIMDuu", &GlobalData::getDuuDatabase, &GlobalData::setDuuDatabase);
    return *file;
}

DatabaseFile& DatabaseFile::agent()
{
    static auto* const file = new DatabaseFile("agentDataNew.db", "VelmoraIMAgent", &GlobalData::getAgentDatabase,
                                               &GlobalData::setAgentDatabase);
    return *file;
}

DatabaseFile& DatabaseFile::allUsers()
{
    static auto* const file = new DatabaseFile("UserInfo.db", "VelmoraIMUser", &GlobalData::getUserInfoDatabase,
                                               &GlobalData::setUserInfoDatabase, /*isOfAnAccount*/ false);
    return *file;
}

DatabaseFile::DatabaseFile(const char* fileName, const char* connectionPrefix, Getter getter, Setter setter,
                           bool isOfAnAccount)
    : m_fileName(fileName), m_connectionPrefix(connectionPrefix), m_getter(getter), m_setter(setter),
      m_isOfAnAccount(isOfAnAccount)
{
}

QString DatabaseFile::pathIn(const QString& folder) const
{
    return QFileInfo(folder + '/' + m_fileName).absoluteFilePath();
}

bool DatabaseFile::createIn(const QString& folder) const
{
    QDir().mkpath(folder);
    return ensureDatabaseFile(pathIn(folder));
}

bool DatabaseFile::openIn(const QString& folder)
{
    const OpeningTurn turn;
    close();

    const QMutexLocker lock(&m_mutex);
    m_main = openDatabase(mainConnectionName(m_connectionPrefix), pathIn(folder));
    if (!m_main.isOpen())
        return false;
    m_isMainReadOnly = sql::isReadOnly(m_main.driver());
    m_identity = FileIdentity::of(m_main.databaseName());
    m_folder = QDir::cleanPath(QFileInfo(m_main.databaseName()).absolutePath());
    hold(&m_main);
    return true;
}

bool DatabaseFile::isOpenIn(const QString& folder) const
{
    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen() && main->databaseName() == pathIn(folder);
}

void DatabaseFile::close()
{
    const OpeningTurn turn;
    const sql::ConnectionsIdle idle;
    const QMutexLocker lock(&m_mutex);
    hold(nullptr);
    closeDatabase(m_main);
    m_isMainReadOnly = false;
    m_otherThreads.closeAll();
    m_schema.clear();
    if (!m_awaitedFolder.isEmpty()) {
        m_awaitedFolder.clear();
        --filesAwaitingTheirFolder;
    }
}

QString DatabaseFile::openFolder() const
{
    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen() ? m_folder : QString();
}

QString DatabaseFile::movedPath() const
{
    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase* const main = held();
    const bool hasMoved = main && main->isOpen() && FileIdentity::of(main->databaseName()) != m_identity;
    return hasMoved ? main->databaseName() : QString();
}

bool DatabaseFile::isWritableAgain() const
{
    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase* const main = held();
    return m_isMainReadOnly && main && main->isOpen() && sql::whyNotWritable(main->databaseName()).isEmpty();
}

void DatabaseFile::letGoForItsFolder(quint64 period)
{
    const OpeningTurn turn;
    const QString folder = openFolder();
    close();
    if (folder.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    m_awaitedFolder = folder;
    m_awaitedInPeriod = period;
    ++filesAwaitingTheirFolder;
}

QString DatabaseFile::awaitedFolder(quint64 period) const
{
    const QMutexLocker lock(&m_mutex);
    return m_awaitedInPeriod == period ? m_awaitedFolder : QString();
}

bool DatabaseFile::isAnyAwaitingItsFolder()
{
    return filesAwaitingTheirFolder > 0;
}

QSqlDatabase DatabaseFile::connection()
{
    // Inside a request the opening turn could wait for a change of account that waits for this very request: the
    // request's failure has its file opened again instead.
    if (m_isMainReadOnly && !sql::ConnectionUse::isHeldOnThisThread())
        reopenWritableOnItsThread();

    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase* const main = held();
    if (!main || !main->isValid())
        return {};
    // A file that another account left open is not this account's: its next opener closes it.
    if (m_isOfAnAccount && OpenAccount::ofThisThread()->folder != m_folder)
        return {};
    if (main->driver()->thread() == QThread::currentThread())
        return *main;
    // Each thread's connection is its own: it is opened again there once the file at the path is another.
    return m_otherThreads.open(threadConnectionName(QString(m_connectionPrefix) + "Thread"), main->databaseName());
}

void DatabaseFile::reopenWritableOnItsThread()
{
    const OpeningTurn turn;
    const QMutexLocker lock(&m_mutex);
    // No other thread uses the main connection: each has one of its own.
    if (!m_isMainReadOnly || held() != &m_main || !m_main.isOpen() ||
        m_main.driver()->thread() != QThread::currentThread())
        return;
    const QString path = m_main.databaseName();
    if (!sql::whyNotWritable(path).isEmpty())
        return;

    closeDatabase(m_main);
    m_main = openDatabase(mainConnectionName(m_connectionPrefix), path);
    m_isMainReadOnly = sql::isReadOnly(m_main.driver());
    m_identity = FileIdentity::of(path);
    if (!m_main.isOpen())
        hold(nullptr);
    noteFilesReopened();
}

bool DatabaseFile::loadSchema()
{
    QMap<QString, QString> loaded;
    const auto keep = [&](const sql::Row& row) { loaded.insert(row.text(0), row.text(1)); };
    if (!sql::forEach(connection(), keep, "SELECT name, sql FROM sqlite_master WHERE type = 'table'"))
        return false;

    const QMutexLocker lock(&m_mutex);
    m_schema = loaded;
    return true;
}

bool DatabaseFile::isSchemaEmpty() const
{
    return schema().isEmpty();
}

bool DatabaseFile::hasTable(const QString& table)
{
    const QMap<QString, QString> cached = schema();
    return cached.isEmpty() ? tableExists(connection(), table) : cached.contains(table);
}

bool DatabaseFile::hasColumn(const QString& table, const QString& column)
{
    const QMap<QString, QString> cached = schema();
    return cached.isEmpty() ? tableMentions(connection(), table, column) : cached.value(table).contains(column);
}

bool DatabaseFile::hasIndex(const QString& table, const QString& suffix)
{
    return sql::exists(connection(), "SELECT 1 FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND name = ?",
                       table, table + suffix);
}

DatabaseFile::Found DatabaseFile::ensure(const Table& table)
{
    if (!hasTable(table.name)) {
        if (createTable(connection(), table))
            return Found::Absent;
        // Another process may have made it since the cache was loaded: then it is that one's to seed.
        if (!tableExists(connection(), table.name))
            return Found::Missing;
    }
    upgrade(table);
    return Found::Present;
}

void DatabaseFile::upgrade(const Table& table)
{
    for (const char* definition : table.upgrades) {
        if (!hasColumn(table.name, columnName(definition)))
            addColumn(connection(), table.name, definition);
    }
}

void DatabaseFile::ensureIndex(const QString& table, const Index& index)
{
    if (!hasIndex(table, index.suffix))
        createIndex(connection(), table, index);
}

void DatabaseFile::fillNulls(const QString& table, const QString& column, const QVariant& value)
{
    sql::run(connection(), "UPDATE " + table + " SET " + column + " = ? WHERE " + column + " IS NULL", value);
}

const QSqlDatabase* DatabaseFile::held() const
{
    const GlobalData* const context = CommonFun::getGlobalData();
    return context ? (context->*m_getter)() : nullptr;
}

void DatabaseFile::hold(QSqlDatabase* connection) const
{
    if (GlobalData* const context = CommonFun::getGlobalData())
        (context->*m_setter)(connection);
}

QMap<QString, QString> DatabaseFile::schema() const
{
    const QMutexLocker lock(&m_mutex);
    return m_schema;
}
