#pragma once

#include "db/workers/DBWorker.h"

/// The worker of sessionManager.db, on a thread of its own.
class SessionDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    explicit SessionDBOperateThread(QObject* parent = nullptr);
    ~SessionDBOperateThread() override { stopThread(); }

    /// The first worker that the context had; null while there is no context.
    static SessionDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }
};
