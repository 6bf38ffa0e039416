#include "db/workers/DBMessageOperateThread.h"

#include "context/CommonFun.h"
#include "db/message/DBMsgRecord.h"

DBMessageOperateThread::DBMessageOperateThread() : DBWorker(nullptr)
{
    initConnect();
    startThread();
}

DBMessageOperateThread* DBMessageOperateThread::instance()
{
    return firstOf(CommonFun::getDBMessageOperateThread);
}

void DBMessageOperateThread::slot_checkMessageDB()
{
    locked([this] { emit signal_checkMessageDBResult(DBMsgRecord::checkMessageDB()); });
}
