#include "db/workers/SessionDBOperateThread.h"

#include "context/CommonFun.h"

SessionDBOperateThread::SessionDBOperateThread(QObject* parent) : DBWorker(parent)
{
    initConnect();
    startThread();
}

SessionDBOperateThread* SessionDBOperateThread::instance()
{
    return firstOf(CommonFun::getSessionDBOperateThread);
}
