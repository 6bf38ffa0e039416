#include "db/rooms/DBApplication.h"
#include "db/rooms/DBWorkBenchMenu.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_batchSaveIntelligentAppList(const QString& strRoleId,
                                                                const QList<DBApplicationDataNew>& appDataList,
                                                                const QString& strSysVersion,
                                                                const QString& strUserVersion)
{
    locked(&DBApplication::batchSaveIntelligentAppList, strRoleId, appDataList, strSysVersion, strUserVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveAllCenterAppList(const QList<DBApplicationDataNew>& appDataList,
                                                              const QList<DBApplicationDataNew>& delAppDataList,
                                                              const QString& strAllCenterVersion)
{
    locked(&DBApplication::batchSaveAllCenterAppList, appDataList, delAppDataList, strAllCenterVersion);
}

void BasicInfoDBOperateThread::slot_batchSavePopularAppList(const QList<DBApplicationDataNew>& appDataList,
                                                            const QString& strPopularVersion)
{
    locked(&DBApplication::batchSavePopularAppList, appDataList, strPopularVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveRoleCenterAppList(const QString& strRoleId,
                                                               const QList<DBApplicationDataNew>& appDataList,
                                                               const QList<DBApplicationDataNew>& delAppDataList,
                                                               const QString& strCenterVersion)
{
    locked(&DBApplication::batchSaveRoleCenterAppList, strRoleId, appDataList, delAppDataList, strCenterVersion);
}

void BasicInfoDBOperateThread::slot_batchSaveRecommendAppList(const QString& strRoleId,
                                                              const QList<DBApplicationDataNew>& appDataList,
                                                              const QList<DBApplicationDataNew>& delAppDataList,
                                                              const QString& strRecommendVersion)
{
    locked(&DBApplication::batchSaveRecommendAppList, strRoleId, appDataList, delAppDataList, strRecommendVersion);
}

void BasicInfoDBOperateThread::slot_updateApplicationTip(const QString& strRoleId, const QString& strAppCode,
                                                         bool bIsTip)
{
    locked(&DBApplication::updateApplicationTip, strRoleId, strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::slot_updateApplication(const QString& strAppCode, bool bIsTip)
{
    locked(&DBApplication::updateApplication, strAppCode, bIsTip);
}

void BasicInfoDBOperateThread::slot_saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList)
{
    locked(&DBApplication::saveApplicationTaskList, mapAppTaskList);
}

void BasicInfoDBOperateThread::slot_delApplicationTaskList(const QStringList& appTaskList)
{
    locked(&DBApplication::delApplicationTaskList, appTaskList);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchMenuTree(const DBMenuTreeData& data, const QString& strFunctionId)
{
    locked(&DBWorkBenchMenu::saveWorkBenchMenuTree, data, strFunctionId);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchFunctionVersion(const QString& strFunctionId,
                                                                 const QString& strVersion)
{
    locked(&DBWorkBenchMenu::saveWorkBenchFunctionVersion, strFunctionId, strVersion);
}

void BasicInfoDBOperateThread::slot_saveWorkBenchMenuTreeAndVersion(const QList<DBMenuTreeData>& listDBdata,
                                                                    const QString& strFunctionId,
                                                                    const QString& strVersion)
{
    locked(&DBWorkBenchMenu::saveWorkBenchMenuTreeAndVersion, listDBdata, strFunctionId, strVersion);
}
