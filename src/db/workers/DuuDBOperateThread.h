#pragma once

#include "db/workers/DBWorker.h"

/// The worker of duuInfo.db. It has no thread of its own: it lives on the thread that made it, and requests from other
/// threads wait for that thread's event loop.
class DuuDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    explicit DuuDBOperateThread(QObject* parent = nullptr);

    /// The first worker that the context had; null while there is no context.
    static DuuDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }
};
