#pragma once

// How every connection of the library is opened and closed.

#include <QMap>
#include <QSqlDatabase>
#include <QString>

/// Which file a path led to: its device and inode. Zero when there was none.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    static FileIdentity of(const QString& path);
    bool operator==(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

/// Held while a database file is opened, closed or opened again, whichever thread does it: one at a time for the
/// process, and no account period begins meanwhile. A thread may hold it more than once. Take it before the wait for
/// idle connections.
class OpeningTurn
{
public:
    OpeningTurn();
    ~OpeningTurn();
    Q_DISABLE_COPY_MOVE(OpeningTurn)
};

/// A main connection's name: the prefix and the time of day, unless a connection of that name is registered, as after
/// an opening within the same millisecond; then a number is added. Call it in the opening turn.
QString mainConnectionName(const QString& prefix);

/// Told each time a file is opened again or let go: the pooled connections of each thread then look at their next use
/// whether the file at their path is still the one that they opened.
void noteFilesReopened();

/// Creates an empty file that only its owner can read, unless something of that name exists. False when it cannot.
bool ensureDatabaseFile(const QString& path);

/// How long a connection waits for a file that another one is writing: 30 seconds unless it is set otherwise. A new
/// time holds for the connections that open after it.
void setBusyTimeout(int milliseconds);
int busyTimeout();

/// Registers a connection of the driver under the name, as QSqlDatabase::addDatabase does. Qt SQL adds its post
/// routine again at its first driver lookup after an application object's end, and two threads that look up at once
/// may both add it: the end of the next application object then runs it for ever. So every lookup of the library
/// goes through this or isDriverAvailable, one at a time for the process.
QSqlDatabase registerConnection(const QString& driver, const QString& name);
/// QSqlDatabase::isDriverAvailable, as one of those lookups.
bool isDriverAvailable(const QString& driver);

/// Registers and opens a connection that waits for a busy file. When the file does not open, the answer is invalid and
/// nothing stays registered. A file that SQLite can only open for reading is logged at ERROR with the system's reason,
/// once until a connection to it opens for writing again.
QSqlDatabase openDatabase(const QString& connectionName, const QString& path);

/// Closes and unregisters a connection, with the statements that it keeps (KeptStatements), and leaves the handle
/// invalid.
void closeDatabase(QSqlDatabase& connection);

/// The prefix followed by the calling thread's id.
QString threadConnectionName(const QString& prefix);

/// Connections that are kept open for reuse, by name, each used by the one thread whose id is in its name. The owner
/// does the locking.
class ConnectionSet
{
public:
    /// The named connection, opened anew unless it is open on that very file, and not opened read-only on a file that
    /// takes writes now; invalid when the file does not open, or is missing: only the file's opener makes it, with its
    /// tables. One that a statement of this thread may be using is never closed: it is answered as it is.
    /// isOpenedAnew, where given, tells whether it was opened by this call.
    QSqlDatabase open(const QString& name, const QString& path, bool* isOpenedAnew = nullptr);
    /// Takes a connection in, unless the name is taken.
    void add(const QString& name, const QSqlDatabase& connection);
    void closeAll();
    /// Closes the one of the name, if it is kept. Call it where no statement can be using it.
    void close(const QString& name);
    /// Closes those whose name begins so. Call it while no statement runs.
    void closeAllNamed(const QString& prefix);
    /// Closes those on the file at the path. Call it while no statement runs.
    void closeAllOn(const QString& path);

private:
    struct Kept
    {
        QSqlDatabase connection;
        FileIdentity identity;  ///< Of the file that it opened.
        quint64 reopenings = 0; ///< How many files had been opened again or let go when that was last looked at.
        bool isReadOnly = false;
    };

    /// Whether the connection is open on another file than the one at its path, or on one that it cannot write while
    /// that takes writes now.
    static bool isStale(Kept& kept);

    QMap<QString, Kept> m_connections;
};
