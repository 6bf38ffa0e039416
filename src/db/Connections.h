#pragma once

// How every connection of the library is opened and closed.

#include <QMap>
#include <QSqlDatabase>
#include <QString>

/// Creates an empty file that only its owner can read, unless something of that name exists. False when it cannot.
bool ensureDatabaseFile(const QString& path);

/// How long a connection waits for a file that another one is writing: 30 seconds unless it is set otherwise. A new
/// time holds for the connections that open after it.
void setBusyTimeout(int milliseconds);
int busyTimeout();

/// Registers and opens a connection that waits for a busy file. When the file does not open, the answer is invalid and
/// nothing stays registered.
QSqlDatabase openDatabase(const QString& connectionName, const QString& path);

/// Closes and unregisters a connection, with the statements that it keeps (KeptStatements), and leaves the handle
/// invalid.
void closeDatabase(QSqlDatabase& connection);

/// The prefix followed by the calling thread's id.
QString threadConnectionName(const QString& prefix);

/// Connections that are kept open for reuse, by name. The owner does the locking.
class ConnectionSet
{
public:
    /// The named connection, opened anew unless it is open on that very file; invalid when the file does not open, or
    /// is missing: only the file's opener makes it, with its tables.
    QSqlDatabase open(const QString& name, const QString& path);
    /// Takes a connection in, unless the name is taken.
    void add(const QString& name, const QSqlDatabase& connection);
    void closeAll();

private:
    QMap<QString, QSqlDatabase> m_connections;
};
