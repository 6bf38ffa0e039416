#pragma once

#include <QtGlobal>

namespace sql {

/// Held by every statement and transaction: while one exists, no thread closes a connection. A thread may hold many.
/// Both kinds rank as the connections (LockRank::Connections): taken after a worker's request, the opening turn and
/// the set-up of the files, before every other lock.
class ConnectionUse
{
public:
    /// A statement or transaction works on a connection that it took; a worker's request only keeps the account period
    /// and the connections as they are while it runs.
    enum class Scope { Statement, Request };

    explicit ConnectionUse(Scope scope = Scope::Statement);
    ~ConnectionUse();
    Q_DISABLE_COPY_MOVE(ConnectionUse)

    /// Whether this thread holds a use of either scope: then it must not wait for idle connections.
    static bool isHeldOnThisThread();
    /// Whether a statement or transaction of this thread runs, which a connection that it took may be in.
    static bool isStatementOnThisThread();

private:
    const Scope m_scope;
    const bool m_locks;
};

/// Held to close other threads' connections: waits for the statements and transactions that run, and keeps new ones
/// waiting. Its own thread must run none when it takes it, but may run its own while it holds it, as a file opened
/// again makes its tables. A thread may hold it more than once. It ranks as the uses do.
class ConnectionsIdle
{
public:
    ConnectionsIdle();
    ~ConnectionsIdle();
    Q_DISABLE_COPY_MOVE(ConnectionsIdle)

    /// Whether this thread holds it: then it must take no lock that another thread may hold while it waits for a
    /// statement of its own to begin.
    static bool isHeldOnThisThread();
};

} // namespace sql
