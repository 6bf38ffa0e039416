#include "db/Connections.h"

#include "context/LockOrder.h"
#include "context/Log.h"
#include "db/sql/ConnectionUse.h"
#include "db/sql/KeptStatements.h"
#include "db/sql/MovedFile.h"
#include "db/sql/WriteTurn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTime>

#include <atomic>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

constexpr int kDefaultBusyTimeoutMs = 30'000;
/// How much of a transaction's changed pages a connection keeps in memory, in KiB, before it writes them to the file.
/// Writing them takes the file's exclusive lock, which would keep readers out until the commit.
constexpr int kUnwrittenChangesKiB = 64 * 1024;
std::atomic<int> busyTimeoutMs{kDefaultBusyTimeoutMs};
std::atomic<quint64> reopenings{0};

/// Never destroyed: the workers' threads outlive the static objects.
QRecursiveMutex& openingTurn()
{
    static auto* const turn = new QRecursiveMutex;
    return *turn;
}

/// Never destroyed: the workers' threads outlive the static objects.
RankedMutex& driverLookups()
{
    static auto* const mutex = new RankedMutex(LockRank::DriverLookup, "a lookup of Qt SQL's drivers");
    return *mutex;
}

/// The files told as opened read-only, until a connection opens one of them for writing again.
struct ReadOnlyFiles
{
    RankedMutex mutex{LockRank::ReadOnlyFiles, "the files told as read-only"};
    QSet<QString> told VELMORA_GUARDED_BY(mutex);
};

ReadOnlyFiles& readOnlyFiles()
{
    static auto* const files = new ReadOnlyFiles;
    return *files;
}

void noteHowItOpened(const QSqlDatabase& connection)
{
    const QString path = connection.databaseName();
    const bool isReadOnly = sql::isReadOnly(connection.driver());
    ReadOnlyFiles& files = readOnlyFiles();
    {
        const std::lock_guard<RankedMutex> lock(files.mutex);
        if (!isReadOnly) {
            files.told.remove(path);
            return;
        }
        if (files.told.contains(path))
            return;
        files.told.insert(path);
    }
    const QString why = sql::whyNotWritable(path);
    VELMORA_LOG(Error) << " openDatabase,ERROR: " << QDir::toNativeSeparators(path)
                       << " can only be read, every write to it fails until it takes writes again: "
                       << (why.isEmpty() ? QStringLiteral("no reason given") : why);
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

OpeningTurn::OpeningTurn()
{
    lockorder::taking(LockRank::OpeningTurn, "the opening turn", &openingTurn(), /*isRecursive*/ true);
    openingTurn().lock();
    lockorder::taken(LockRank::OpeningTurn, "the opening turn", &openingTurn());
}

OpeningTurn::~OpeningTurn()
{
    lockorder::released(&openingTurn());
    openingTurn().unlock();
}

QString mainConnectionName(const QString& prefix)
{
    const QString name = prefix + QTime::currentTime().toString("hh:mm:ss.zzz");
    QString unique = name;
    for (int number = 2; QSqlDatabase::contains(unique); ++number)
        unique = name + '.' + QString::number(number);
    return unique;
}

void noteFilesReopened()
{
    ++reopenings;
}

void setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

int busyTimeout()
{
    return busyTimeoutMs;
}

bool ensureDatabaseFile(const QString& path)
{
    // Never open a file that exists: closing it would drop the locks that this process's connections hold on it.
    QFile file(path);
    if (file.open(QIODevice::NewOnly))
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.exists();
}

QSqlDatabase registerConnection(const QString& driver, const QString& name)
{
    const std::lock_guard<RankedMutex> lock(driverLookups());
    return QSqlDatabase::addDatabase(driver, name);
}

bool isDriverAvailable(const QString& driver)
{
    const std::lock_guard<RankedMutex> lock(driverLookups());
    return QSqlDatabase::isDriverAvailable(driver);
}

QSqlDatabase openDatabase(const QString& connectionName, const QString& path)
{
    // Told once for the file while it does not open, whoever tries it, and counted from then on, with the statements
    // that fail for it (sql::notOpen): SQLite's code for a file that cannot be opened.
    const auto tell = [&path](const QString& why) {
        sql::Result::failure(why, SQLITE_CANTOPEN, path, 0)
            .orLogLine(" openDatabase,ERROR:" + QDir::toNativeSeparators(path) + " does not open，数据库错误:" + why);
    };
    if (!ensureDatabaseFile(path)) {
        tell(QStringLiteral("it cannot be made"));
        return {};
    }

    QSqlDatabase connection = registerConnection("QSQLITE", connectionName);
    connection.setDatabaseName(path);
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(busyTimeout()));
    if (!connection.open()) {
        tell(connection.lastError().text());
        closeDatabase(connection);
        return connection;
    }
    noteHowItOpened(connection);
    sql::takeTurnsOn(connection, busyTimeout());
    // The journal and synchronous modes stay as they are: other builds open the same files.
    QSqlQuery(connection).exec("PRAGMA cache_spill = -" + QString::number(kUnwrittenChangesKiB));
    return connection;
}

void closeDatabase(QSqlDatabase& connection)
{
    if (!connection.isValid())
        return;

    const QString name = connection.connectionName();
    // SQLite closes no connection that has statements left.
    sql::kept::release(connection);
    connection.close();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

QString threadConnectionName(const QString& prefix)
{
    return prefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QSqlDatabase ConnectionSet::open(const QString& name, const QString& path, bool* isOpenedAnew)
{
    if (isOpenedAnew)
        *isOpenedAnew = false;
    const auto found = m_connections.find(name);
    if (found != m_connections.end()) {
        QSqlDatabase& connection = found->connection;
        const bool isOnThePath = connection.isOpen() && connection.databaseName() == path;
        // Its own thread is the only one that uses it: once no statement of this thread runs, none is in it.
        if (isOnThePath && (sql::ConnectionUse::isStatementOnThisThread() || !isStale(*found)))
            return connection;
        closeDatabase(connection);
        m_connections.erase(found);
    }

    // A file that its opener has not made, or that was removed, is not made here without its tables.
    if (!QFileInfo::exists(path))
        return {};
    const quint64 reopened = reopenings;
    QSqlDatabase connection = openDatabase(name, path);
    if (connection.isOpen()) {
        m_connections.insert(name,
                             {connection, FileIdentity::of(path), reopened, sql::isReadOnly(connection.driver())});
        if (isOpenedAnew)
            *isOpenedAnew = true;
    }
    return connection;
}

void ConnectionSet::add(const QString& name, const QSqlDatabase& connection)
{
    if (!m_connections.contains(name))
        m_connections.insert(name, {connection, FileIdentity::of(connection.databaseName()), reopenings,
                                    sql::isReadOnly(connection.driver())});
}

void ConnectionSet::closeAll()
{
    for (Kept& kept : m_connections)
        closeDatabase(kept.connection);
    m_connections.clear();
}

void ConnectionSet::close(const QString& name)
{
    const auto found = m_connections.find(name);
    if (found == m_connections.end())
        return;
    closeDatabase(found->connection);
    m_connections.erase(found);
}

void ConnectionSet::closeAllNamed(const QString& prefix)
{
    for (auto kept = m_connections.begin(); kept != m_connections.end();) {
        if (!kept.key().startsWith(prefix)) {
            ++kept;
            continue;
        }
        closeDatabase(kept->connection);
        kept = m_connections.erase(kept);
    }
}

void ConnectionSet::closeAllOn(const QString& path)
{
    for (auto kept = m_connections.begin(); kept != m_connections.end();) {
        if (kept->connection.databaseName() != path) {
            ++kept;
            continue;
        }
        closeDatabase(kept->connection);
        kept = m_connections.erase(kept);
    }
}

bool ConnectionSet::isStale(Kept& kept)
{
    const QString path = kept.connection.databaseName();
    if (kept.isReadOnly && sql::whyNotWritable(path).isEmpty())
        return true;
    // Only after a file was opened again is it worth asking the file system.
    const quint64 now = reopenings;
    if (kept.reopenings == now)
        return false;
    // A missing file is no reason: a write through the connection then fails as one into a moved file, which a
    // worker sets right, while the thread's next connection could not open.
    const FileIdentity atThePath = FileIdentity::of(path);
    if (atThePath != FileIdentity() && atThePath != kept.identity)
        return true;
    kept.reopenings = now;
    return false;
}
