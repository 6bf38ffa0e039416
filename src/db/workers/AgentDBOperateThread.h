#pragma once

#include "db/workers/DBWorker.h"

/// The worker of agentDataNew.db. It has no thread of its own: it lives on the thread that first asked for it, and
/// requests from other threads wait for that thread's event loop.
class AgentDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    explicit AgentDBOperateThread(QObject* parent = nullptr);

    /// The first worker that the context had; null while there is no context.
    static AgentDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }
};
