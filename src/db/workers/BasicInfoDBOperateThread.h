#pragma once

#include "db/workers/DBWorker.h"

/// The worker of basicInfo.db, on a thread of its own.
class BasicInfoDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    BasicInfoDBOperateThread();
    ~BasicInfoDBOperateThread() override { stopThread(); }

    /// The first worker that the context had; null while there is no context.
    static BasicInfoDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }

    // ---- The write probe

    void checkMessageDB() { emit signal_checkMessageDB(); }

signals:
    void signal_checkMessageDB();
    void signal_checkMessageDBResult(bool bResult);

public slots:
    void slot_checkMessageDB();

    // ---- The roster, its groups, stamps and contact lists (ContactRequests.cpp)

    // ---- Recent chats and open sessions (RecentChatRequests.cpp)

    // ---- Local files and remembered logins (LocalFileRequests.cpp)

    // ---- Rooms, notices and service accounts (RoomRequests.cpp)

    // ---- The work bench (WorkBenchRequests.cpp)

    // ---- Customer service (CustomerServiceRequests.cpp)

    // ---- Ding messages (DingRequests.cpp)
};
