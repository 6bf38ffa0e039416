/*
 * Wires the worker's signals to its slots before its thread starts, finds the shared instance
 * through the context, and answers the write probe with a signal.
 */
#include "db/workers/BasicInfoDBOperateThread.h"

#include "context/CommonFun.h"
#include "db/DB.h"

BasicInfoDBOperateThread::BasicInfoDBOperateThread() : DBWorker(nullptr)
{
    initConnect();
    startThread();
}

BasicInfoDBOperateThread* BasicInfoDBOperateThread::instance()
{
    return firstOf(CommonFun::getBasicInfoDBOperateThread);
}

void BasicInfoDBOperateThread::slot_checkMessageDB()
{
    answered([this] { return answer(&BasicInfoDBOperateThread::signal_checkMessageDBResult, DB::checkDBWritable()); });
}
