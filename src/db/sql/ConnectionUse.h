#pragma once

#include <QtGlobal>

namespace sql {

/// Held by every statement and transaction: while one exists, no thread closes a connection. A thread may hold many.
class ConnectionUse
{
public:
    ConnectionUse();
    ~ConnectionUse();
    Q_DISABLE_COPY_MOVE(ConnectionUse)
};

/// Held to close other threads' connections: waits for the statements and transactions that run, and keeps new ones
/// waiting. Its own thread must run none meanwhile. Take it before any other lock.
class ConnectionsIdle
{
public:
    ConnectionsIdle();
    ~ConnectionsIdle();
    Q_DISABLE_COPY_MOVE(ConnectionsIdle)
};

} // namespace sql
