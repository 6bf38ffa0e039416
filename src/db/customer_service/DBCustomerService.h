#pragma once

// The customer-service reference data: the "cs_" tables of basicInfo.db. A save updates the row that exists and inserts
// any other; an update never inserts. A failed write is logged unless a line here says otherwise.

#include "records/AgentData.h"
#include "records/CSChannelData.h"

/// The agents.
class DBAgentInfo
{
public:
    /// One transaction. An agent without an id is skipped, and so is one that fails.
    static void saveAgentInfoList(const QList<AgentData>& listAgentData);
    static void updateAgentInfo(const AgentData& agentData);
    static void deleteAgent(const QString& strAgentJid);

    /// A default record for an agent who is not stored. An agent without work groups has one, with an empty id.
    static AgentData getAgentInfo(const QString& strAgentJid);
    /// 0 for an agent who is not stored.
    static qint64 getAgentVersion(const QString& strAgentJid);
};

/// The id that each session has on the agent's side.
class DBAgentSession
{
public:
    /// An empty session id is ignored.
    static void saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId);
    static void updateAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId);
    static void deleteAgentSessionId(const QString& strSessionId);
    static QString getAgentSessionId(const QString& strSessionId);
};

/// The agent sessions that have a summary. The templates for summaries are DBChatSummary's.
class DBChatSum
{
public:
    static void saveChatSumAgentSession(const QString& strAgentSessionId);
    static bool isChatSumAgentSession(const QString& strAgentSessionId);
};

/// The agent sessions that have been rated.
class DBCommentAgent
{
public:
    static void saveCommentAgentSession(const QString& strAgentSessionId);
    static bool isCommentAgentSession(const QString& strAgentSessionId);
};

/// The channels, the pinned ones, and the user's personal quick replies.
class DBChannel
{
public:
    /// Also replaces the channel's work groups, in one transaction. A work group that another channel holds stays
    /// there.
    static void saveChannel(const CSChannelData& channelData);
    /// Also replaces the channel's work groups.
    static void updateChannel(const CSChannelData& channelData);
    /// Also deletes the channel's work groups.
    static void deleteChannel(const QString& strChannelId);

    /// For a channel that is not stored, a default record with whatever work groups are stored under the id.
    static CSChannelData getChannel(const QString& strChannelId);
    /// 0 for a channel that is not stored.
    static qint64 getChannelVersion(const QString& strChannelId);
    /// By name or pinyin, with "%" and "_" as wildcards. The records have no work groups.
    static QList<CSChannelData> searchChannels(const QString& strKeyword);

    /// Takes the ids joined with ",". Answers a failure instead of logging it.
    static bool saveChannelTopList(const QString& strUserID, const QString& channelTopList);
    static QStringList getChannelTopList(const QString& strUserID);

    /// A record without an id is ignored.
    static void saveQuickReply(const CstSrvQukRplyData& qukRplyData);
    static void updateQuickReply(const CstSrvQukRplyData& qukRplyData);
    static void deleteQuickReply(const QString& qukRplyId);
    static QList<CstSrvQukRplyData> getQuickReplyList();
    /// Appends the text of every reply that holds the keyword, and answers whether the search ran.
    static bool searchQuickReply(const QString& strKeyword, QStringList& listReply);
};

/// The work groups of the channels.
class DBWorkgroup
{
public:
    /// Only inserts, under the given channel whatever the items name; a work group that fails is skipped silently.
    static void saveWorkgroupList(const QString& strChannelId, const QList<ChannelItem>& listWorkgroup);
    static void deleteWorkgroupByChannel(const QString& strChannelId);
    static QList<ChannelItem> getWorkgroupByChannel(const QString& strChannelId);
};

/// The channels' quick replies; each operation is like that of the personal ones in DBChannel.
class DBChannelQuickRply
{
public:
    static void saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData);
    static void updateChannelQuickReply(const CstSrvQukRplyData& qukRplyData);
    static void deleteChannelQuickReply(const QString& qukRplyId);
    static QList<CstSrvQukRplyData> getChannelQuickReplyList();
    static bool searchChannelQuickReply(const QString& strKeyword, QStringList& listReply);
};

/// The templates for the summary of a conversation.
class DBChatSummary
{
public:
    /// A record without an id is ignored.
    static void saveChatSum(const ChatSummaryData& summaryData);
    static void updateChatSum(const ChatSummaryData& summaryData);
    static void deleteChatSum(const QString& chatsumId);
    /// The templates and groups whose text holds the keyword, with "%" and "_" as wildcards; all for an empty one.
    static QList<ChatSummaryData> getChatSumList(const QString& strKeyword);
};

/// A user's versions of the three lists. The kind is "0" for summaries, "1" for personal and "2" for channel replies.
class DBChatAndQuickVersion
{
public:
    /// A user's first version starts the other two at "0". Ignores any other kind, and logs nothing.
    static void saveVersion(const QString& strJid, const QString& strKind, const QString& version);
    /// "-1" for a user without versions and for any other kind.
    static QString getVersion(const QString& strJid, const QString& strKind);
};
