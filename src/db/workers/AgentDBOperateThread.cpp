#include "db/workers/AgentDBOperateThread.h"

#include "context/CommonFun.h"

AgentDBOperateThread::AgentDBOperateThread(QObject* parent) : DBWorker(parent)
{
    initConnect();
}

AgentDBOperateThread* AgentDBOperateThread::instance()
{
    return firstOf(CommonFun::getAgentDBOperateThread);
}
