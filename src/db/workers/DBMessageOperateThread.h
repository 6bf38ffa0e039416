#pragma once

#include "db/workers/DBWorker.h"

/// The worker of localDataNew.db, on a thread of its own.
class DBMessageOperateThread : public DBWorker
{
    Q_OBJECT

public:
    DBMessageOperateThread();
    ~DBMessageOperateThread() override { stopThread(); }

    /// The first worker that the context had; null while there is no context.
    static DBMessageOperateThread* instance();

    void initConnect() { connectLikeNamed(); }

    // ---- The write probe

    void checkMessageDB() { emit signal_checkMessageDB(); }

signals:
    void signal_checkMessageDB();
    void signal_checkMessageDBResult(bool bResult);

public slots:
    void slot_checkMessageDB();
};
