#pragma once

#include "db/workers/DBWorker.h"
#include "records/SessionData.h"

/// The worker of sessionManager.db, on a thread of its own.
class SessionDBOperateThread : public DBWorker
{
    Q_OBJECT

public:
    explicit SessionDBOperateThread(QObject* parent = nullptr);

    /// The first worker that the context had; null while there is no context.
    static SessionDBOperateThread* instance();

    void initConnect() { connectLikeNamed(); }

    // Each request runs the operation of its name in DBLastTime, DBSession, DBSessionSetting, DBSessionGroup or
    // DBUnreadSession.

    void updateLastTime(const QString& strLastTime) { emit signal_updateLastTime(strLastTime); }
    void batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow)
    {
        emit signal_batchSaveSession(listSessionData, bSaveRightNow);
    }
    void deleteSession(const QString& strSessionId) { emit signal_deleteSession(strSessionId); }
    void saveSettingData(const SessionSettingData& settingData) { emit signal_saveSettingData(settingData); }
    void updateSettingData(const SessionSettingData& sessionSettingData)
    {
        emit signal_updateSettingData(sessionSettingData);
    }
    void deleteSessionSetting(const QString& strSessionJid) { emit signal_deleteSessionSetting(strSessionJid); }
    void saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop, qint64 iIconType)
    {
        emit signal_saveSessionGroup(strGroupId, strGroupName, bIsTop, iIconType);
    }
    void resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName)
    {
        emit signal_resetSessionGroupName(strGroupId, strGroupNewName);
    }
    void updateSessionGroupTop(const QString& strGroupId, bool bIsTop)
    {
        emit signal_updateSessionGroupTop(strGroupId, bIsTop);
    }
    void updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType)
    {
        emit signal_updateSessionGroupIconType(strGroupId, iIconType);
    }
    void deleteSessionGroupById(const QString& strGroupId) { emit signal_deleteSessionGroupById(strGroupId); }
    void addSessionToGroup(const QString& strSessionJid, const QString& strGroupId)
    {
        emit signal_addSessionToGroup(strSessionJid, strGroupId);
    }
    void moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId)
    {
        emit signal_moveSessionById(strSessionJid, strTargetGroupId);
    }
    void deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList)
    {
        emit signal_deleteSessionsFromGroup(strGroupId, sessionJidList);
    }
    void addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList)
    {
        emit signal_addSessionsToGroup(strGroupId, sessionJidList);
    }
    void saveUnreadSession(const QString& strSessionId) { emit signal_saveUnreadSession(strSessionId); }
    void saveUnreadSessionList(const QStringList& listSessionId) { emit signal_saveUnreadSessionList(listSessionId); }
    void deleteUnreadSession(const QString& strSessionId) { emit signal_deleteUnreadSession(strSessionId); }
    void clearUnreadSession() { emit signal_clearUnreadSession(); }

signals:
    void signal_updateLastTime(const QString& strLastTime);
    void signal_batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow);
    void signal_deleteSession(const QString& strSessionId);
    void signal_saveSettingData(const SessionSettingData& settingData);
    void signal_updateSettingData(const SessionSettingData& sessionSettingData);
    void signal_deleteSessionSetting(const QString& strSessionJid);
    void signal_saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop, qint64 iIconType);
    void signal_resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName);
    void signal_updateSessionGroupTop(const QString& strGroupId, bool bIsTop);
    void signal_updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType);
    void signal_deleteSessionGroupById(const QString& strGroupId);
    void signal_addSessionToGroup(const QString& strSessionJid, const QString& strGroupId);
    void signal_moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId);
    void signal_deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList);
    void signal_addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList);
    void signal_saveUnreadSession(const QString& strSessionId);
    void signal_saveUnreadSessionList(const QStringList& listSessionId);
    void signal_deleteUnreadSession(const QString& strSessionId);
    void signal_clearUnreadSession();

public slots:
    void slot_updateLastTime(const QString& strLastTime);
    void slot_batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow);
    void slot_deleteSession(const QString& strSessionId);
    void slot_saveSettingData(const SessionSettingData& settingData);
    void slot_updateSettingData(const SessionSettingData& sessionSettingData);
    void slot_deleteSessionSetting(const QString& strSessionJid);
    void slot_saveSessionGroup(const QString& strGroupId, const QString& strGroupName, bool bIsTop, qint64 iIconType);
    void slot_resetSessionGroupName(const QString& strGroupId, const QString& strGroupNewName);
    void slot_updateSessionGroupTop(const QString& strGroupId, bool bIsTop);
    void slot_updateSessionGroupIconType(const QString& strGroupId, qint64 iIconType);
    void slot_deleteSessionGroupById(const QString& strGroupId);
    void slot_addSessionToGroup(const QString& strSessionJid, const QString& strGroupId);
    void slot_moveSessionById(const QString& strSessionJid, const QString& strTargetGroupId);
    void slot_deleteSessionsFromGroup(const QString& strGroupId, const QStringList& sessionJidList);
    void slot_addSessionsToGroup(const QString& strGroupId, const QStringList& sessionJidList);
    void slot_saveUnreadSession(const QString& strSessionId);
    void slot_saveUnreadSessionList(const QStringList& listSessionId);
    void slot_deleteUnreadSession(const QString& strSessionId);
    void slot_clearUnreadSession();
};
