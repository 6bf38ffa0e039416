#include "db/workers/SessionDBOperateThread.h"

#include "context/CommonFun.h"
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBSession.h"
#include "db/sessions/DBSessionGroup.h"
#include "db/sessions/DBSessionSetting.h"
#include "db/sessions/DBUnreadSession.h"

SessionDBOperateThread::SessionDBOperateThread(QObject* parent) : DBWorker(parent)
{
    initConnect();
    startThread();
}

SessionDBOperateThread* SessionDBOperateThread::instance()
{
    return firstOf(CommonFun::getSessionDBOperateThread);
}

void SessionDBOperateThread::slot_updateLastTime(const QString& strLastTime)
{
    locked(&DBLastTime::updateLastTime, strLastTime);
}

void SessionDBOperateThread::slot_batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow)
{
    locked(&DBSession::batchSaveSession, listSessionData, bSaveRightNow);
}

void SessionDBOperateThread::slot_deleteSession(const QString& strSessionId)
{
    locked(&DBSession::deleteSession, strSessionId);
}

void SessionDBOperateThread::slot_saveSettingData(const SessionSettingData& settingData)
{
    locked(&DBSessionSetting::saveSettingData, settingData);
}

void SessionDBOperateThread::slot_updateSettingData(const SessionSettingData& sessionSettingData)
{
    locked(&DBSessionSetting::updateSettingData, sessionSettingData);
}

void SessionDBOperateThread::slot_deleteSessionSetting(const QString& strSessionJid)
{
    locked(&DBSessionSetting::deleteSessionSetting, strSessionJid);
}

void SessionDBOperateThread::slot_saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop,
                                                   qint64 iIconType)
{
    locked(&DBSessionGroup::saveSessionGroup, strGroupId, strGroupName, bIsTop, iIconType);
}

void SessionDBOperateThread::slot_resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName)
{
    locked(&DBSessionGroup::resetSessionGroupName, strGroupId, strGroupNewName);
}

void SessionDBOperateThread::slot_updateSessionGroupTop(const QString& strGroupId, bool bIsTop)
{
    locked(&DBSessionGroup::updateSessionGroupTop, strGroupId, bIsTop);
}

void SessionDBOperateThread::slot_updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType)
{
    locked(&DBSessionGroup::updateSessionGroupIconType, strGroupId, iIconType);
}

void SessionDBOperateThread::slot_deleteSessionGroupById(const QString& strGroupId)
{
    locked(&DBSessionGroup::deleteSessionGroupById, strGroupId);
}

void SessionDBOperateThread::slot_addSessionToGroup(const QString& strSessionJid, const QString& strGroupId)
{
    locked(&DBSessionGroup::addSessionToGroup, strSessionJid, strGroupId);
}

void SessionDBOperateThread::slot_moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId)
{
    locked(&DBSessionGroup::moveSessionById, strSessionJid, strTargetGroupId);
}

void SessionDBOperateThread::slot_deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList)
{
    locked(&DBSessionGroup::deleteSessionsFromGroup, strGroupId, sessionJidList);
}

void SessionDBOperateThread::slot_addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList)
{
    locked(&DBSessionGroup::addSessionsToGroup, strGroupId, sessionJidList);
}

void SessionDBOperateThread::slot_saveUnreadSession(const QString& strSessionId)
{
    locked(&DBUnreadSession::saveUnreadSession, strSessionId);
}

void SessionDBOperateThread::slot_saveUnreadSessionList(const QStringList& listSessionId)
{
    locked(&DBUnreadSession::saveUnreadSessionList, listSessionId);
}

void SessionDBOperateThread::slot_deleteUnreadSession(const QString& strSessionId)
{
    locked(&DBUnreadSession::deleteUnreadSession, strSessionId);
}

void SessionDBOperateThread::slot_clearUnreadSession()
{
    locked(&DBUnreadSession::clearUnreadSession);
}
