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
#include <QScopeGuard>
#include <QSqlDriver>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// The files that wait for their folder, which is gone, and those whose folder is there while their path does not open.
std::atomic<int> filesAwaitingTheirFolder{0};
std::atomic<int> filesAwaitingTheirPath{0};

/// How long a path that does not open is left alone after a try. Each try opens what lies there, under the opening
/// turn that every other file's opening and mending waits for; a file that comes back is served again within it.
constexpr qint64 kPathTryIntervalMs = 200;
/// When a path that does not open may be tried next, on the steady clock: once in each interval for the process,
/// whichever thread asks.
std::atomic<qint64> nextPathTryMs{0};

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Whether anything lies at the path, a link that leads nowhere or round to itself included.
bool isAnythingAt(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

/// Whether a file can be made in the folder, as far as the system tells without making one.
bool takesNewFiles(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

/// Held while a file is set up, so that two threads never make the same tables at once. Never destroyed: the workers'
/// threads outlive the static objects.
RankedMutex& settingUp()
{
    static auto* const mutex = new RankedMutex(LockRank::SettingUp, "the set-up of the files");
    return *mutex;
}

/// Whether this thread may mend files or make tables now: it holds none of the locks that those take, nor a use of the
/// connections, which a reopen waits for.
bool isUpkeepAllowedHere()
{
    return lockorder::highestHeld() < int(LockRank::OpeningTurn) && !sql::ConnectionUse::isHeldOnThisThread();
}

/// Whether a file misses a table, so that the next connection handed out has its set-up run first.
std::atomic<bool> isAnyFileMissingTables{false};

/// The connections that this thread opened to the files, which it closes as it ends: a thread that is given its id
/// later opens its own, and no descriptor outlives the thread that used it.
/// Set once the process ends: the threads that end then leave their connections to the end of the process, which
/// may be destroying Qt SQL's own objects meanwhile.
std::atomic<bool> isProcessEnding{false};

class ThisThreadsConnections
{
public:
    ThisThreadsConnections() = default;
    /// At the end of a thread's C++ objects, which comes after QThread::wait has returned for a QThread: a worker's
    /// thread closes its connections before that (DatabaseFile::closeThisThreadsConnections).
    ~ThisThreadsConnections()
    {
        if (!isProcessEnding)
            closeAll();
    }
    Q_DISABLE_COPY_MOVE(ThisThreadsConnections)

    void note(DatabaseFile* file, const QString& name)
    {
        std::pair<DatabaseFile*, QString> opened{file, name};
        if (std::find(m_opened.begin(), m_opened.end(), opened) == m_opened.end())
            m_opened.push_back(std::move(opened));
    }

    void closeAll()
    {
        for (const auto& [file, name] : std::exchange(m_opened, {}))
            file->closeOfEndingThread(name);
    }

private:
    std::vector<std::pair<DatabaseFile*, QString>> m_opened;
};

thread_local ThisThreadsConnections thisThreadsConnections;

/// The making of a file's tables in one commit that this thread is in: what waits for that commit.
struct TablesBatch
{
    const DatabaseFile* file;
    QStringList found;  ///< The tables that ensure found there or made, but for those missing.
    QStringList made;   ///< Those that it made, which are there only once the batch commits.
    QStringList seeded; ///< The tables whose first rows it wrote, which are there only once the batch commits.
};

thread_local TablesBatch* tablesBatch = nullptr;

/// The batch of the file, when this thread makes its tables; otherwise null.
TablesBatch* tablesBatchOf(const DatabaseFile* file)
{
    return tablesBatch && tablesBatch->file == file ? tablesBatch : nullptr;
}

/// How a first row that cannot be written is told.
QString unseededText(const QString& table)
{
    return "DatabaseFile::seed(),ERROR:the first row of " + table + " is not stored";
}

} // namespace

DatabaseFile& DatabaseFile::at(int index)
{
    // None of the six is ever destroyed: the workers' threads outlive the static objects.
    static DatabaseFile* const* const files = [] {
        auto** const all = new DatabaseFile*[kFileKindCount];
        for (int row = 0; row < kFileKindCount; ++row)
            all[row] = new DatabaseFile(kFileKinds[row]);
        return all;
    }();
    return *files[index];
}

DatabaseFile& DatabaseFile::basicInfo()
{
    return at(kBasicInfoFile);
}

DatabaseFile& DatabaseFile::messages()
{
    return at(kMessagesFile);
}

DatabaseFile& DatabaseFile::sessions()
{
    return at(kSessionsFile);
}

DatabaseFile& DatabaseFile::duu()
{
    return at(kDuuFile);
}

DatabaseFile& DatabaseFile::agent()
{
    return at(kAgentFile);
}

DatabaseFile& DatabaseFile::allUsers()
{
    return at(kAllUsersFile);
}

DatabaseFile& DatabaseFile::ofKind(int kind)
{
    // kNotPooled names UserInfo.db's row, which has no pooled connections: it is an unknown kind like any other.
    for (int row = 0; row < kFileKindCount; ++row) {
        if (kind != kNotPooled && kFileKinds[row].poolKind == kind)
            return at(row);
    }
    return basicInfo();
}

DatabaseFile::DatabaseFile(const FileKind& kind)
    : m_kind(kind), m_fileName(kind.fileName), m_connectionPrefix(kind.connectionPrefix), m_getter(kind.getter),
      m_setter(kind.setter), m_isOfAnAccount(kind.isOfAnAccount)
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
    return take(openDatabase(mainConnectionName(m_connectionPrefix), pathIn(folder)));
}

bool DatabaseFile::take(const QSqlDatabase& opened)
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_main = opened;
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
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen() && main->databaseName() == pathIn(folder);
}

void DatabaseFile::close()
{
    const OpeningTurn turn;
    const sql::ConnectionsIdle idle;
    const std::lock_guard<RankedMutex> lock(m_mutex);
    hold(nullptr);
    closeDatabase(m_main);
    m_isMainReadOnly = false;
    m_otherThreads.closeAll();
    m_schema.clear();
    if (!m_awaitedFolder.isEmpty()) {
        --(m_isItsPathAwaited ? filesAwaitingTheirPath : filesAwaitingTheirFolder);
        m_awaitedFolder.clear();
        m_isItsPathAwaited = false;
    }
}

QString DatabaseFile::openFolder() const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen() ? m_folder : QString();
}

QString DatabaseFile::movedPath() const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    const bool hasMoved = main && main->isOpen() && FileIdentity::of(main->databaseName()) != m_identity;
    return hasMoved ? main->databaseName() : QString();
}

bool DatabaseFile::isWritableAgain() const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    return m_isMainReadOnly && main && main->isOpen() && sql::whyNotWritable(main->databaseName()).isEmpty();
}

void DatabaseFile::letGoForItsFolder(quint64 period)
{
    const OpeningTurn turn;
    const QString folder = openFolder();
    close();
    if (!folder.isEmpty())
        await(folder, period, /*isItsPath*/ false);
}

void DatabaseFile::await(const QString& folder, quint64 period, bool isItsPath)
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    if (!m_awaitedFolder.isEmpty())
        --(m_isItsPathAwaited ? filesAwaitingTheirPath : filesAwaitingTheirFolder);
    ++(isItsPath ? filesAwaitingTheirPath : filesAwaitingTheirFolder);
    m_awaitedFolder = folder;
    m_awaitedInPeriod = period;
    m_isItsPathAwaited = isItsPath;
    // The path was tried just now.
    if (isItsPath)
        nextPathTryMs = steadyMilliseconds() + kPathTryIntervalMs;
}

bool DatabaseFile::isItsPathAwaited() const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    return m_isItsPathAwaited;
}

QString DatabaseFile::awaitedFolder(quint64 period) const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    return m_awaitedInPeriod == period ? m_awaitedFolder : QString();
}

bool DatabaseFile::isAnyAwaitingItsFolder()
{
    return filesAwaitingTheirFolder > 0;
}

bool DatabaseFile::isPathTryDue()
{
    return filesAwaitingTheirPath > 0 && steadyMilliseconds() >= nextPathTryMs;
}

QSqlDatabase DatabaseFile::connection()
{
    upkeep();

    const std::shared_ptr<const OpenAccount::Record> account = OpenAccount::ofThisThread();
    const std::lock_guard<RankedMutex> lock(m_mutex);
    // A file that awaits its path fails each statement for the cause that its open told.
    sql::noteRefusedAt(m_isItsPathAwaited && m_awaitedInPeriod == account->period ? pathIn(m_awaitedFolder)
                                                                                  : QString());
    const QSqlDatabase* const main = held();
    if (!main || !main->isValid())
        return {};
    if (m_isOfAnAccount && account->folder != m_folder) {
        // A request of an earlier account is carried out on that account's file.
        if (account->period != OpenAccount::current()->period)
            return connectionInEarlierAccount(account->folder);
        // A file that another account left open is not this account's: its next opener closes it.
        return {};
    }
    if (main->driver()->thread() == QThread::currentThread())
        return *main;
    // Each thread's connection is its own: it is opened again there once the file at the path is another.
    const QString path = main->databaseName();
    QSqlDatabase own = openOfThisThread(threadConnectionName(QString(m_connectionPrefix) + "Thread"), path);
    if (!own.isValid() && !QFileInfo::exists(path))
        sql::noteMissingFile(path);
    return own;
}

QSqlDatabase DatabaseFile::connectionInEarlierAccount(const QString& folder)
{
    return openOfThisThread(threadConnectionName(QString(m_connectionPrefix) + "Thread"), pathIn(folder));
}

QSqlDatabase DatabaseFile::openOfThisThread(const QString& name, const QString& path)
{
    bool isOpenedAnew = false;
    QSqlDatabase connection = m_otherThreads.open(name, path, &isOpenedAnew);
    if (isOpenedAnew)
        thisThreadsConnections.note(this, name);
    return connection;
}

QSqlDatabase DatabaseFile::pooledConnection(const QString& name, const QString& path)
{
    QSqlDatabase connection;
    {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        // A file that awaits its path fails each statement for the cause that its open told. Only the road that mends
        // the files tries the path again, at intervals: a connection opened there would find no tables.
        const bool isAwaitedHere = m_isItsPathAwaited && pathIn(m_awaitedFolder) == path;
        if (!isAwaitedHere)
            connection = openOfThisThread(name, path);
        sql::noteRefusedAt(isAwaitedHere ? path : QString());
    }
    // Removed while it was open: only its opener, or the road that mends it, makes it again with its tables.
    if (!connection.isValid() && !QFileInfo::exists(path))
        noteMissingAt(path);
    return connection;
}

void DatabaseFile::closeThisThreadsConnections()
{
    thisThreadsConnections.closeAll();
}

void DatabaseFile::leaveEndingThreadsConnectionsOpen()
{
    isProcessEnding = true;
}

void DatabaseFile::closeOfEndingThread(const QString& name)
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_otherThreads.close(name);
}

void DatabaseFile::addPooled(const QString& name, const QSqlDatabase& connection)
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_otherThreads.add(name, connection);
}

void DatabaseFile::closePooled()
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    if (m_kind.poolPrefix)
        m_otherThreads.closeAllNamed(m_kind.poolPrefix);
}

void DatabaseFile::closeConnectionsOn(const QString& path)
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_otherThreads.closeAllOn(path);
}

void DatabaseFile::noteMissingAt(const QString& path)
{
    if (isOpenAt(path))
        sql::noteMissingFile(path);
}

bool DatabaseFile::isOpenAt(const QString& path) const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen() && main->databaseName() == path;
}

bool DatabaseFile::reopenIn(const QString& folder, void (*makeTables)(), quint64 period)
{
    const OpeningTurn turn;
    // In the order of an opening: the set-up first, then the connections idle until the file has its tables.
    const std::lock_guard<RankedMutex> setUpLock(settingUp());
    // A file made anew is made while no statement runs, so that no thread finds it without its tables: only where
    // nothing at all lies at the path, in a folder that takes a new file, does the open wait for the statements of
    // every file and keep new ones waiting. Whatever lies there, a file, a folder or a link, even one that leads
    // nowhere or round to itself, is opened first beside the statements that run, and nothing is made through a link
    // (ensureDatabaseFile): so a path that does not open waits for no statement of any file, and the wait comes only
    // once it has opened, to put it in place. Each try still takes the opening turn, which is why the tries are spaced
    // (isPathTryDue). Never the folder: one that went with its disk would be made again below the mount point.
    const QString path = pathIn(folder);
    std::optional<sql::ConnectionsIdle> idle;
    if (!isAnythingAt(path) && takesNewFiles(folder))
        idle.emplace();
    const QSqlDatabase opened = openDatabase(mainConnectionName(m_connectionPrefix), path);
    if (!opened.isOpen()) {
        // Closed, with every connection to the file that was there, until the path opens. A try that finds the file
        // closed already changes no connection, and has no thread look at its own again.
        if (isOpen()) {
            close();
            noteFilesReopened();
        }
        await(folder, period, /*isItsPath*/ true);
        return false;
    }
    if (!idle)
        idle.emplace();
    close();
    take(opened);
    // The other connections on the file that was there open again at their next use, on their own thread.
    noteFilesReopened();
    // The other files' statements wait for the tables' one commit, and no longer: a thread that finds the file now
    // finds every table in it, and every first row.
    makeTablesInOneCommit(makeTables);
    return true;
}

void DatabaseFile::upkeep()
{
    // Four atomic loads while all is well. A path that does not open is tried once in an interval for the process,
    // which a clock and an atomic load tell before any lock is taken.
    const bool isMendingDue = sql::isFaultNoted() || isAnyAwaitingItsFolder() || isPathTryDue();
    if (!isMendingDue && !isAnyFileMissingTables.load(std::memory_order_acquire))
        return;
    if (!isUpkeepAllowedHere())
        return;
    if (isMendingDue) {
        sql::takeNotedFault();
        mendFiles(OpenAccount::current()->period);
    }
    makeMissingTables();
}

bool DatabaseFile::loadSchema()
{
    QMap<QString, QString> loaded;
    const auto keep = [&](const sql::Row& row) { loaded.insert(row.text(0), row.text(1)); };
    if (!sql::forEach(connection(), keep, "SELECT name, sql FROM sqlite_master WHERE type = 'table'"))
        return false;

    const std::lock_guard<RankedMutex> lock(m_mutex);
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

void DatabaseFile::setUp(void (*makeTables)(), Commit commit)
{
    const std::lock_guard<RankedMutex> lock(settingUp());
    m_makeTables = makeTables;
    m_commit = commit;
    m_isMissingTables = false;
    {
        const std::lock_guard<RankedMutex> fileLock(m_mutex);
        m_missingTables.clear();
        m_unseeded.clear();
    }
    runSetUp(/*isCacheReloaded*/ false);
}

void DatabaseFile::runSetUp(bool isCacheReloaded)
{
    void (*const makeTables)() = m_makeTables;
    // One that commits by itself reads the file's tables by itself.
    if (m_commit == Commit::ItsOwn)
        return makeTables();
    makeTablesInOneCommit([this, makeTables, isCacheReloaded] {
        if (isCacheReloaded)
            loadSchema();
        makeTables();
    });
}

void DatabaseFile::makeTablesInOneCommit(const std::function<void()>& makeTables)
{
    TablesBatch batch{this, {}, {}, {}};
    TablesBatch* const outer = std::exchange(tablesBatch, &batch);
    const auto leave = qScopeGuard([outer] { tablesBatch = outer; });

    const QSqlDatabase db = connection();
    // A file that cannot be read, that SQLite opened read-only or that has left its path takes no batch: its
    // statements fail each by itself, as before any batch, a write to a file that has left its path notes the fault
    // for the road that mends the files, each table that it lacks is told as one that cannot be made, and the file is
    // set up again once it is put right.
    const auto isReadable = [&db] {
        return sql::forEach(
            db, [](const sql::Row&) {}, "SELECT 1 FROM sqlite_master");
    };
    // A batch that could not begin runs makeTables too: each statement fails at once, as told already, and the tables
    // that it would make are noted missing. What makeTables reads of the file's tables, it reads under the batch's
    // write lock, so that no other process makes one between the reading and the making.
    std::optional<sql::Transaction> tables;
    if (movedPath().isEmpty() && isReadable() && !sql::isReadOnly(db.driver()))
        tables.emplace(db);
    makeTables();
    if (!tables)
        return;
    const sql::Result committed = tables->commitUntold();
    if (tables->isStored()) {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        for (const QString& table : batch.found)
            m_missingTables.remove(table);
        for (const QString& table : batch.seeded)
            m_unseeded.remove(table);
        return;
    }
    // Nothing of it is stored: told as the first table that it made, or else as the first table whose first row it
    // wrote, once, as a table that cannot be made is.
    QString told;
    bool isNew = false;
    {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        if (!batch.made.isEmpty()) {
            told = "DatabaseFile::ensure(),ERROR:建表失败.table=" + batch.made.first();
            isNew = !m_missingTables.contains(batch.made.first());
        } else if (!batch.seeded.isEmpty()) {
            told = unseededText(batch.seeded.first());
            isNew = !m_unseeded.contains(batch.seeded.first());
        }
        for (const QString& table : batch.made)
            m_missingTables.insert(table);
        for (const QString& table : batch.seeded)
            m_unseeded.insert(table);
    }
    if (told.isEmpty())
        committed.orLog("sql::Transaction::commit(),ERROR:提交事务失败");
    else if (isNew)
        committed.orLog(told);
    markTablesMissing();
}

void DatabaseFile::seed(const QString& table, const sql::Field& key, const std::function<sql::Fields()>& values,
                        sql::Origin origin)
{
    const QSqlDatabase db = connection();
    bool isThere = false;
    const sql::Result looked = sql::forEach(
        db, [&isThere](const sql::Row&) { isThere = true; },
        "SELECT 1 FROM " + sql::identifier(table) + " WHERE " + key.column + " = ?", key.value);
    if (isThere)
        return;
    // A row that may be there is never written over: the next set-up looks again.
    const sql::Result written = looked ? sql::insert(db, table, sql::Fields{key} + values()) : looked;
    if (!written)
        return noteUnseeded(table, written, origin);
    // Written inside a transaction, it is there only once that commits.
    if (TablesBatch* const batch = tablesBatchOf(this)) {
        batch->seeded.append(table);
        return;
    }
    if (sql::Transaction::isOpenOn(db))
        return;
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_unseeded.remove(table);
}

void DatabaseFile::noteUnseeded(const QString& table, const sql::Result& failure, sql::Origin origin)
{
    // A statement on a file that is not open has said so, and there is nothing to write again.
    if (!connection().isOpen())
        return;
    bool isNew = false;
    {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        isNew = !m_unseeded.contains(table);
        m_unseeded.insert(table);
    }
    // One row that fails again is not told again.
    if (isNew)
        failure.orLog(unseededText(table), origin);
    else
        failure.markLogged();
    markTablesMissing();
}

void DatabaseFile::markTablesMissing()
{
    m_isMissingTables = true;
    isAnyFileMissingTables = true;
}

void DatabaseFile::makeMissingTables()
{
    // One atomic load for every connection handed out while all is well.
    if (!isAnyFileMissingTables.load(std::memory_order_acquire) || !isUpkeepAllowedHere())
        return;

    const std::lock_guard<RankedMutex> lock(settingUp());
    // Cleared before the files are looked at: a file that misses a table meanwhile sets it again.
    isAnyFileMissingTables = false;
    for (int row = 0; row < kFileKindCount; ++row) {
        DatabaseFile* const file = &at(row);
        if (!file->m_isMissingTables.exchange(false) || !file->m_makeTables || !file->isOpen())
            continue; // A file that was closed is set up at its next open.
        // A thread bound to a request of another account does not reach this file: it stays due.
        if (!file->connection().isOpen()) {
            file->markTablesMissing();
            continue;
        }
        file->runSetUp(/*isCacheReloaded*/ true);
    }
}

DatabaseFile::Found DatabaseFile::ensure(const Table& table, sql::Origin origin)
{
    if (!hasTable(table.name)) {
        const sql::Result created = createTable(connection(), table);
        if (created)
            return found(table.name, Found::Absent);
        // Another process may have made it since the cache was loaded: then it is that one's to seed, and the CREATE
        // that it won is no failure, which a transaction around it would tell at its commit.
        if (!tableExists(connection(), table.name)) {
            noteMissing(table.name, created, origin);
            return Found::Missing;
        }
        created.expecting(sql::Expected::MadeAlready);
    }
    upgrade(table);
    return found(table.name, Found::Present);
}

bool DatabaseFile::isMissing(const QString& table) const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    return m_missingTables.contains(table);
}

DatabaseFile::Found DatabaseFile::found(const QString& table, Found how)
{
    // Made inside a transaction, it is there only once that commits.
    if (TablesBatch* const batch = tablesBatchOf(this)) {
        batch->found.append(table);
        if (how == Found::Absent)
            batch->made.append(table);
        return how;
    }
    if (sql::Transaction::isOpenOn(connection()))
        return how;
    const std::lock_guard<RankedMutex> lock(m_mutex);
    m_missingTables.remove(table);
    return how;
}

bool DatabaseFile::isOpen() const
{
    const std::lock_guard<RankedMutex> lock(m_mutex);
    const QSqlDatabase* const main = held();
    return main && main->isOpen();
}

void DatabaseFile::noteMissing(const QString& table, const sql::Result& failure, sql::Origin origin)
{
    // A statement on a file that is not open has said so, and there is nothing to make again.
    if (!connection().isOpen())
        return;
    // Found or made before in the same batch, it is not there after all: its nested transaction did not commit.
    if (TablesBatch* const batch = tablesBatchOf(this)) {
        batch->found.removeAll(table);
        batch->made.removeAll(table);
    }
    bool isNew = false;
    {
        const std::lock_guard<RankedMutex> lock(m_mutex);
        isNew = !m_missingTables.contains(table);
        m_missingTables.insert(table);
    }
    // One table that fails again is not told again.
    if (isNew)
        failure.orLog("DatabaseFile::ensure(),ERROR:建表失败.table=" + table, origin);
    else
        failure.markLogged();
    markTablesMissing();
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
    const std::lock_guard<RankedMutex> lock(m_mutex);
    return m_schema;
}
