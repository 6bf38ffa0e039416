#include "db/customer_service/DBCustomerService.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_saveChannel(const CSChannelData& channelData)
{
    locked(&DBChannel::saveChannel, channelData);
}

void BasicInfoDBOperateThread::slot_saveQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    locked(&DBChannel::saveQuickReply, qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteQuickReply(const QString& qukRplyId)
{
    locked(&DBChannel::deleteQuickReply, qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId)
{
    locked(&DBAgentSession::saveAgentSessionId, strSessionId, strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveCommentAgentSession(const QString& strAgentSessionId)
{
    locked(&DBCommentAgent::saveCommentAgentSession, strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveChatSum(const ChatSummaryData& qukRplyData)
{
    locked(&DBChatSummary::saveChatSum, qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteChatSum(const QString& qukRplyId)
{
    locked(&DBChatSummary::deleteChatSum, qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    locked(&DBChannelQuickRply::saveChannelQuickReply, qukRplyData);
}

void BasicInfoDBOperateThread::slot_deleteChannelQuickReply(const QString& qukRplyId)
{
    locked(&DBChannelQuickRply::deleteChannelQuickReply, qukRplyId);
}

void BasicInfoDBOperateThread::slot_saveChannelTopList(const QString& strUserID, const QString& channelTopList)
{
    locked(&DBChannel::saveChannelTopList, strUserID, channelTopList);
}

void BasicInfoDBOperateThread::slot_saveChatSumAgentSession(const QString& strAgentSessionId)
{
    locked(&DBChatSum::saveChatSumAgentSession, strAgentSessionId);
}

void BasicInfoDBOperateThread::slot_saveVersion(const QString& strJid, const QString& strKind, const QString& version)
{
    locked(&DBChatAndQuickVersion::saveVersion, strJid, strKind, version);
}

void BasicInfoDBOperateThread::slot_saveAgentInfoList(const QList<AgentData>& listAgentData)
{
    locked(&DBAgentInfo::saveAgentInfoList, listAgentData);
}
