#include "db/contacts/DBLatestFriend.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_delLatestFriend(const QString& myjid, const QString& frdjid)
{
    locked(&DBLatestFriend::delLatestFriend, myjid, frdjid);
}

void BasicInfoDBOperateThread::slot_delAllLatestFriend(const QString& jid)
{
    locked(&DBLatestFriend::delAllLatestFriend, jid);
}

void BasicInfoDBOperateThread::slot_updateLatestMsg(const QString& strContactJid, const QString& strLastContent,
                                                    const QString& strLastTime)
{
    locked(&DBLatestFriend::updateLatestMsg, strContactJid, strLastContent, strLastTime);
}

void BasicInfoDBOperateThread::slot_batchSaveLatestFriend(const QList<DBFriendData>& listLatestData)
{
    locked(&DBLatestFriend::batchSaveLatestFriend, listLatestData);
}

void BasicInfoDBOperateThread::slot_searchLatestFriend(const QString& strText)
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_getLatestFriendDataResult,
                      DBLatestFriend::searchLatestFriend(strText, /*bThreadConnection*/ true));
    });
}

void BasicInfoDBOperateThread::slot_getLatestSessionTime()
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_getSessionTimeResult,
                      DBLatestFriend::getLatestSessionTime(/*bThreadConnection*/ true));
    });
}

void BasicInfoDBOperateThread::slot_updateSessionTopStatus(const QString& strJID, bool bIsTop, bool bIsServer)
{
    locked(&DBLatestFriend::updateSessionTopStatus, strJID, bIsTop, bIsServer);
}

void BasicInfoDBOperateThread::slot_deleteLocalSession(const QString& strJID)
{
    locked(&DBLatestFriend::deleteLocalSession, strJID);
}

void BasicInfoDBOperateThread::slot_deleteLocalAllSession()
{
    locked(&DBLatestFriend::deleteLocalAllSession);
}

void BasicInfoDBOperateThread::slot_batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData)
{
    locked(&DBLatestFriend::batchSaveUnCloseSession, listSessionData);
}

void BasicInfoDBOperateThread::slot_SaveUnCloseSessionListOrder(const QString& strUserID,
                                                                const QString& strSessionListOrder)
{
    locked(&DBLatestFriend::saveUnCloseSessionListOrder, strUserID, strSessionListOrder);
}

void BasicInfoDBOperateThread::slot_UpdateServiceNumSessionIsFold(const QString& strJID, bool bIsFold)
{
    locked(&DBLatestFriend::updateServiceNumSessionIsFold, strJID, bIsFold);
}

void BasicInfoDBOperateThread::slot_updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID)
{
    locked(&DBLatestFriend::updateSessionAttachGroup, strSessionJID, strGroupID);
}

void BasicInfoDBOperateThread::slot_getUnCloseSessionData(const QStringList& listNoMetion)
{
    answered([&] {
        return answer(&BasicInfoDBOperateThread::signal_getUnCloseSessionDataResult,
                      DBLatestFriend::getUnCloseSessionData(listNoMetion),
                      DBLatestFriend::getUnCloseSessionByJids(listNoMetion),
                      DBLatestFriend::getFoldServiceNumSession());
    });
}
