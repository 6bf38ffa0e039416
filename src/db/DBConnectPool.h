#pragma once

#include <QObject>
#include <QSqlDatabase>

/// The file that a pooled connection opens. Any other value counts as BasicInfoThread.
enum DBThreadKind : int { BasicInfoThread, DuuMsgThread, SessionMrgThread, MessageRecordThread, AgentMsgThread };

/// One connection for each thread and file, opened at first use on the path that the paths record held when the account
/// was opened (OpenAccount), or, while the thread carries out a request, the record of the request's own account.
///
/// All pool objects share the same connections, which each file keeps with its others (DatabaseFile): the one
/// registered in the context only switches the pool on.
class DBConnectPool : public QObject
{
    Q_OBJECT

public:
    DBConnectPool() = default;
    /// Closes every pooled connection.
    ~DBConnectPool() override;

    /// The calling thread's connection of a DBThreadKind; invalid without a pool, a path or a file that opens.
    static QSqlDatabase openConnection(int kind);
    /// Has no effect: a connection stays open and pooled.
    static void releaseConnection(const QSqlDatabase& connection);
    /// Pools a connection under the name, unless the name is taken.
    static void addConnection(const QString& name, const QSqlDatabase& connection);
    /// Waits for running statements and batches first. A later request opens its connection again.
    static void closeAllConnections();
    /// The same for the connections on the file at the path only.
    static void closeConnectionsOn(const QString& path);

    /// Looks up or opens one named connection of the kind's file.
    QSqlDatabase getConnection(const QString& name, int kind);
};
