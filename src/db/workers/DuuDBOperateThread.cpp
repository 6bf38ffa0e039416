#include "db/workers/DuuDBOperateThread.h"

#include "context/CommonFun.h"

DuuDBOperateThread::DuuDBOperateThread(QObject* parent) : DBWorker(parent)
{
    initConnect();
}

DuuDBOperateThread* DuuDBOperateThread::instance()
{
    return firstOf(CommonFun::getDuuDBOperateThread);
}
