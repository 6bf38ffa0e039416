#pragma once

#include "context/LockOrder.h"
#include "db/Connections.h"
#include "db/FileKind.h"
#include "db/Table.h"
#include "db/sql/Writers.h"

#include <QMap>
#include <QSet>
#include <QVariant>

#include <atomic>
#include <functional>
#include <vector>

class GlobalData;

/// What the six database files have in common: a main connection that the context points to, a schema cache, the
/// probes, and creating or upgrading a table. Open and close a file from one thread; the rest may come from any.
class DatabaseFile
{
public:
    static DatabaseFile& basicInfo();
    static DatabaseFile& messages();
    static DatabaseFile& sessions();
    static DatabaseFile& duu();
    static DatabaseFile& agent();
    static DatabaseFile& allUsers();
    /// The file of a pooled connection's kind (DBThreadKind); any other value counts as basicInfo.db.
    static DatabaseFile& ofKind(int kind);
    /// The file of a row of kFileKinds.
    static DatabaseFile& at(int index);

    /// Its row of kFileKinds.
    const FileKind& kind() const { return m_kind; }

    /// What became of the files after a fault that opening a file again sets right.
    struct Mending
    {
        enum Outcome {
            Mended,        ///< Opened again, or found so by another: what met the fault may run once more.
            AccountClosed, ///< The period's account is no longer the open one: nothing was touched.
            FolderGone,    ///< The account's folder is gone: nothing is made or stored until it is back.
        };
        Outcome outcome = Mended;
        QString folder; ///< The folder that is gone.
    };
    /// The one road by which a fault of a file is set right, whichever connection met it: opens again each file of the
    /// account period's that was moved, removed, replaced, or opened read-only and writable now, lets go of the files
    /// whose folder is gone, and opens them again once it is back. One caller at a time, in the opening turn; never
    /// while this thread holds a use of the connections. Defined with the openers.
    static Mending mendFiles(quint64 period);

    /// What a connection getter does first, unless this thread holds the opening turn, a set-up or a use of the
    /// connections (then it is left to the next getter called outside of them, or to the worker's next request): mends
    /// the files after a fault that a connection met, or while a file waits for its folder, and makes the tables that
    /// a file misses. A file whose path does not open is tried again once in an interval for the process (200 ms), not
    /// at every call. Costs a few atomic loads while all is well.
    static void upkeep();

    /// The absolute path that this file has in a folder.
    QString pathIn(const QString& folder) const;
    /// Makes the folder and an empty file where they are missing.
    bool createIn(const QString& folder) const;

    /// Closes what was open, then opens the file in the folder, in the opening turn. After a failure nothing is open or
    /// registered.
    bool openIn(const QString& folder);
    bool isOpenIn(const QString& folder) const;
    /// Waits for running statements and batches, closes the connections of all threads and empties the schema cache.
    void close();

    /// Where the open file lies, absolute and clean; empty while it is closed.
    QString openFolder() const;
    /// The path of the open file when it is no longer there, removed or replaced by another file; otherwise empty.
    QString movedPath() const;
    /// Whether SQLite opened the main connection read-only, on a file that takes writes now.
    bool isWritableAgain() const;

    /// Closes the file, whose folder is gone, and keeps the folder, so that it can be opened there again once the
    /// folder is back. Opening or closing the file forgets it.
    void letGoForItsFolder(quint64 period);
    /// That folder, while the file waits for it, or for its path in it, in that account period; otherwise empty.
    QString awaitedFolder(quint64 period) const;
    /// Whether any file waits for its folder, which is gone, as a cheap test before each request. A file that waits
    /// only for its path is left to upkeep.
    static bool isAnyAwaitingItsFolder();

    /// Told by a getter that finds no file at the path where this file is open: it was removed, which the next
    /// upkeep mends; a request that met it runs once more there.
    void noteMissingAt(const QString& path);
    /// Whether the file is open, its main connection at the path.
    bool isOpenAt(const QString& path) const;

    /// This thread's pooled connection of the name, opened at the path (that of the account whose request the thread
    /// carries out) unless it is open there; invalid when no file is there, which is noted when the file is open there.
    QSqlDatabase pooledConnection(const QString& name, const QString& path);
    /// Closes a connection that the calling thread opened, as the thread ends: no statement can use it any more, and a
    /// later thread that is given the same id opens one of its own.
    void closeOfEndingThread(const QString& name);
    /// Told as the process ends, before the workers' threads stop: from then on a thread that ends leaves its
    /// connections open, for the process's end to let go of.
    static void leaveEndingThreadsConnectionsOpen();
    /// Closes the connections that the calling thread opened to the files, as it ends; a thread does so by itself at
    /// the very end, which a QThread's wait does not wait for.
    static void closeThisThreadsConnections();
    /// Keeps a connection among the pooled ones, unless the name is taken.
    void addPooled(const QString& name, const QSqlDatabase& connection);
    /// Closes the pooled connections of every thread. Call it while the connections are held idle.
    void closePooled();
    /// Closes every connection of this file's, main aside, on the file at the path. Call it while the connections
    /// are held idle.
    void closeConnectionsOn(const QString& path);

    /// Opens the file again in its folder, which exists, and makes its tables, on the road that mends the files: made
    /// anew where the file is missing, never the folder. No statement of another thread runs while a file made anew is
    /// put in place and its tables are made with their first rows, in one commit (makeTablesInOneCommit).
    /// False when the path does not open, as when a folder or a link that leads nowhere lies there: then the file is
    /// closed and awaits its path in that account period (awaitedFolder), which an upkeep tries again once the
    /// interval has passed, and the connection getters hand out no connection to it meanwhile (sql::noteRefusedAt).
    /// Such a try waits for no statement: only a path where nothing lies waits for them before it is made.
    bool reopenIn(const QString& folder, void (*makeTables)(), quint64 period);

    /// The main connection on the thread that opened it. Any other thread gets a connection of its own to the same
    /// file, since two threads on one connection crash. Invalid while the context holds no main connection, and for a
    /// file of another account than the one open (OpenAccount). A thread that carries out a request of an earlier
    /// account gets a connection of its own to that account's file, when it is there.
    QSqlDatabase connection();

    /// Replaces the schema cache. It is not kept up to date: a table created afterwards is missing from it.
    /// False, with the cache as it was, when the file cannot be read.
    bool loadSchema();
    bool isSchemaEmpty() const;

    /// Answered from the schema cache, or by the file while that is empty.
    bool hasTable(const QString& table);
    /// Whether the name occurs anywhere in the table's CREATE text. The cache minds the case, the file does not.
    bool hasColumn(const QString& table, const QString& column);
    /// Always asks the file.
    bool hasIndex(const QString& table, const QString& suffix);

    // Setting up the schema does not stop at a failure. A table that cannot be made is logged once at ERROR, and the
    // set-up runs again before the next connection to the file is handed out, until every table is there: a passing
    // fault costs only the statements that ran while it lasted.

    /// How a set-up's makeTables is committed.
    enum class Commit {
        One,    ///< The set-up runs it in one commit for the file (makeTablesInOneCommit).
        ItsOwn, ///< It calls makeTablesInOneCommit itself, as a take-over must that attaches another file before that.
    };
    /// Runs makeTables, which makes or upgrades the file's tables, and keeps it to run again while a table is missing.
    /// No other thread sets up a file meanwhile.
    void setUp(void (*makeTables)(), Commit commit = Commit::One);
    /// Runs makeTables, which makes the file's tables and indexes, adds the columns that older tables lack and writes
    /// the first rows that the tables lack (seed), in one transaction on the file's connection: one commit for the
    /// file, which syncs its journal, the file and its folder once, where a commit for each table syncs them for each.
    /// What makeTables reads of the file's tables and rows it reads inside it, under the file's write lock, so no other
    /// process makes one between the reading and the making; the schema cache is left to makeTables, which loads it
    /// where its set-up does. When the transaction cannot begin or commit, nothing of it is stored: the transaction
    /// tells why, and the set-up runs again before the next connection to the file is handed out.
    void makeTablesInOneCommit(const std::function<void()>& makeTables);
    /// Writes the first row that one of the file's tables starts with, the key and then the values, unless a row has
    /// the key: a row that is there keeps what it holds, whoever wrote or changed it. Called by makeTables for a table
    /// that is there or made just now, at every set-up, it writes in the tables' commit and decides under their write
    /// lock, so that no other process writes the row between the look and the write, and a set-up that is cut short
    /// leaves the tables with their first rows or leaves both out. The values are asked for only where the row is
    /// written. A row that cannot be written is logged once at ERROR, and written before the next connection to the
    /// file is handed out.
    void seed(const QString& table, const sql::Field& key, const std::function<sql::Fields()>& values,
              sql::Origin origin = sql::Origin::here());
    /// Has the set-up run again, as after a table that could not be made, such as when it was made in a transaction
    /// that did not commit. Its cause is logged already.
    void markTablesMissing();
    /// The same for a table that could not be made for that failure, which is logged at ERROR from the origin unless
    /// it is logged already, or the table failed before: one table is told once.
    void noteMissing(const QString& table, const sql::Result& failure, sql::Origin origin = sql::Origin::here());
    /// Runs the set-up of every open file that misses a table. Called by upkeep, under its conditions.
    static void makeMissingTables();

    /// Absent: this call made it. Present: it was there, or another connection made it meanwhile. Missing: it is not
    /// there and could not be made.
    enum class Found { Absent, Present, Missing };
    /// Creates the table, or upgrades the one that is there, and tells how it was found.
    Found ensure(const Table& table, sql::Origin origin = sql::Origin::here());
    /// Whether the last ensure of the table found it Missing.
    bool isMissing(const QString& table) const;
    /// Adds the columns that the table lacks of its upgrade list.
    void upgrade(const Table& table);
    void ensureIndex(const QString& table, const Index& index);
    /// Replaces NULL in a column. A table without the column stays as it is.
    void fillNulls(const QString& table, const QString& column, const QVariant& value);

private:
    using Getter = QSqlDatabase* (GlobalData::*)() const;
    using Setter = void (GlobalData::*)(QSqlDatabase*);

    explicit DatabaseFile(const FileKind& kind);

    const QSqlDatabase* held() const;
    void hold(QSqlDatabase* connection) const;
    QMap<QString, QString> schema() const;
    bool isOpen() const;
    Found found(const QString& table, Found how);
    /// The same as noteMissing for the first row of a table.
    void noteUnseeded(const QString& table, const sql::Result& failure, sql::Origin origin);
    /// The set-up's makeTables, committed as it was set up to be, after the schema cache is loaded again where asked:
    /// inside the commit, under its write lock.
    void runSetUp(bool isCacheReloaded);
    /// Makes the opened connection the main one. Call it in the opening turn, with the file closed.
    bool take(const QSqlDatabase& opened);
    /// This thread's connection of the name among the others, opened at the path unless it is open there; one
    /// opened anew is closed as the thread ends. Holding m_mutex.
    QSqlDatabase openOfThisThread(const QString& name, const QString& path);
    /// Keeps the folder of the closed file to open it there again, in the period; a path that does not open, tried just
    /// now, is tried again once the interval has passed.
    void await(const QString& folder, quint64 period, bool isItsPath);
    bool isItsPathAwaited() const;
    /// Whether a file awaits its path and the interval since the last try of such a path has passed.
    static bool isPathTryDue();

    const FileKind& m_kind;
    const char* const m_fileName;
    const char* const m_connectionPrefix;
    const Getter m_getter;
    const Setter m_setter;
    const bool m_isOfAnAccount; ///< It lies in an account's folder, unlike UserInfo.db.

    /// A connection of this thread's own to the file in an earlier account's folder, when it is there.
    QSqlDatabase connectionInEarlierAccount(const QString& folder);

    mutable RankedMutex m_mutex{LockRank::FileState, "a database file's state"};
    QSqlDatabase m_main VELMORA_GUARDED_BY(m_mutex);
    std::atomic<bool> m_isMainReadOnly{false}; ///< Read without the mutex, as a cheap test.
    /// Every other connection to the file, each of one thread: the pooled ones, and the ones that the read getter hands
    /// out on other threads than the main connection's, at the path of the account that the thread serves.
    ConnectionSet m_otherThreads VELMORA_GUARDED_BY(m_mutex);
    QMap<QString, QString> m_schema VELMORA_GUARDED_BY(m_mutex); ///< The CREATE texts by table.
    FileIdentity m_identity VELMORA_GUARDED_BY(m_mutex);         ///< Of the file that the main connection opened.
    QString m_folder VELMORA_GUARDED_BY(m_mutex);                ///< Where it lies, absolute and clean.
    QString
        m_awaitedFolder VELMORA_GUARDED_BY(m_mutex); ///< Where it was when its folder went, or its path did not open.
    quint64 m_awaitedInPeriod VELMORA_GUARDED_BY(m_mutex) = 0;
    bool m_isItsPathAwaited VELMORA_GUARDED_BY(m_mutex) = false; ///< Its folder is there, the path did not open.
    std::atomic<void (*)()> m_makeTables{nullptr};               ///< Set in the set-up, read by later set-ups.
    std::atomic<Commit> m_commit{Commit::One};                   ///< How m_makeTables is committed.
    QSet<QString> m_missingTables VELMORA_GUARDED_BY(m_mutex);   ///< Each logged once, when it went missing.
    QSet<QString> m_unseeded VELMORA_GUARDED_BY(m_mutex); ///< The tables whose first row failed, each logged once.
    std::atomic<bool> m_isMissingTables{false};           ///< Its set-up is due again.
};
