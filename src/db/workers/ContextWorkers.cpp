// The operations of the context that need the workers' and the pool's classes.
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "db/DBConnectPool.h"
#include "db/FileKind.h"
#include "db/sql/ConnectionUse.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/Lifetime.h"
#include "db/workers/SessionDBOperateThread.h"

#include <mutex>

namespace {

template <typename Worker, typename Mutex>
Worker* createdOnDemand(Worker*& worker, Mutex& mutex)
{
    const std::lock_guard lock(mutex);
    if (!worker)
        worker = makeLasting<Worker>();
    // Who is handed a worker may wait for it, which its thread must be running for.
    worker->startServing();
    return worker;
}

template <typename Worker>
Worker* fromContext(Worker* (GlobalData::*getter)())
{
    GlobalData* const context = CommonFun::getGlobalData();
    return context ? (context->*getter)() : nullptr;
}

} // namespace

BasicInfoDBOperateThread* GlobalData::getBasicInfoDBOperateThread()
{
    return createdOnDemand(m_basicInfoWorker, m_workerMutex);
}

DBMessageOperateThread* GlobalData::getDBMessageOperateThread()
{
    return createdOnDemand(m_messageWorker, m_workerMutex);
}

SessionDBOperateThread* GlobalData::getSessionDBOperateThread()
{
    return createdOnDemand(m_sessionWorker, m_workerMutex);
}

DuuDBOperateThread* GlobalData::getDuuDBOperateThread()
{
    return createdOnDemand(m_duuWorker, m_workerMutex);
}

AgentDBOperateThread* GlobalData::getAgentDBOperateThread()
{
    return createdOnDemand(m_agentWorker, m_workerMutex);
}

void newWorker::basicInfo()
{
    giveContextNew(CommonFun::getGlobalData(), &GlobalData::setBasicInfoDBOperateThread);
}

void newWorker::messages()
{
    giveContextNew(CommonFun::getGlobalData(), &GlobalData::setDBMessageOperateThread);
}

void newWorker::sessions()
{
    giveContextNew(CommonFun::getGlobalData(), &GlobalData::setSessionDBOperateThread);
}

void newWorker::duu()
{
    giveContextNew(CommonFun::getGlobalData(), &GlobalData::setDuuDBOperateThread);
}

void GlobalData::releaseDBConnectPool()
{
    delete m_dbConnectPool.exchange(nullptr);
}

BasicInfoDBOperateThread* CommonFun::getBasicInfoDBOperateThread()
{
    return fromContext(&GlobalData::getBasicInfoDBOperateThread);
}

DBMessageOperateThread* CommonFun::getDBMessageOperateThread()
{
    return fromContext(&GlobalData::getDBMessageOperateThread);
}

SessionDBOperateThread* CommonFun::getSessionDBOperateThread()
{
    return fromContext(&GlobalData::getSessionDBOperateThread);
}

DuuDBOperateThread* CommonFun::getDuuDBOperateThread()
{
    return fromContext(&GlobalData::getDuuDBOperateThread);
}

AgentDBOperateThread* CommonFun::getAgentDBOperateThread()
{
    return fromContext(&GlobalData::getAgentDBOperateThread);
}

void CommonFun::releaseDBConnectPool()
{
    if (GlobalData* const context = getGlobalData())
        context->releaseDBConnectPool();
}

void GlobalData::awaitRequests()
{
    DBWorker::carryOutQueued();
    DBWorker::tellWhatWaitsForAnApplication();
    // Stores called directly on other threads.
    const sql::ConnectionsIdle idle;
}
