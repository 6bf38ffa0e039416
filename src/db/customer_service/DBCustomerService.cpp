#include "db/customer_service/DBCustomerService.h"

#include "db/DB.h"
#include "db/sql/Sql.h"

#include <array>

namespace {

/// A table whose rows are written one at a time, by a key of one column.
struct KeyedTable
{
    const char* name;
    const char* key;

    QString whereKey() const { return QString(" FROM ") + name + " WHERE " + key + " = ?"; }

    bool has(const QSqlDatabase& db, const QString& id) const { return sql::exists(db, "SELECT 1" + whereKey(), id); }
    /// Asks the connection that the write will use.
    bool hasForWriting(const QString& id) const { return has(DB::getThreadDatabase(), id); }

    QVariant value(const QString& column, const QString& id) const
    {
        return sql::scalar(DB::getDatabase(), "SELECT " + column + whereKey(), id);
    }
    sql::Result insert(const QString& id, const sql::Fields& fields) const
    {
        return sql::insert(DB::getThreadDatabase(), name, sql::Fields{{key, id}} + fields);
    }
    sql::Result update(const QString& id, const sql::Fields& fields) const
    {
        return sql::update(DB::getThreadDatabase(), name, {{key, id}}, fields);
    }
    sql::Result remove(const QString& id) const { return sql::run(DB::getThreadDatabase(), "DELETE" + whereKey(), id); }
};

} // namespace

// ---- Agents

namespace {

constexpr KeyedTable kAgents{"cs_agentInfo", "agentJid"};
constexpr char kAgentNotUpdated[] = "DBAgentInfo::updateAgentInfo(),ERROR:更新客服信息失败.agentJid=";

sql::Fields agentFields(const AgentData& agent)
{
    QStringList workGroups = agent.workGroupId;
    workGroups.removeAll(QString());
    return {{"name", agent.name},           {"userName", agent.userName}, {"workGroupId", workGroups.join(',')},
            {"channelId", agent.channelId}, {"iconName", agent.iconName}, {"status", agent.status},
            {"maxChats", agent.maxChats},   {"version", agent.version}};
}

AgentData readAgent(const sql::Row& row)
{
    AgentData agent;
    agent.agentJid = row.text(0);
    agent.name = row.text(1);
    agent.userName = row.text(2);
    agent.workGroupId = row.text(3).split(',');
    agent.channelId = row.text(4);
    agent.setIcon(row.text(5));
    agent.status = row.integer(6);
    agent.maxChats = row.integer(7);
    agent.version = row.integer64(8);
    return agent;
}

} // namespace

void DBAgentInfo::saveAgentInfoList(const QList<AgentData>& listAgentData)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Statement find(batch, "SELECT 1" + kAgents.whereKey());
    sql::Update update(batch, kAgents.name);
    sql::Insert insert(batch, kAgents.name);
    for (const AgentData& agent : listAgentData) {
        if (agent.agentJid.isEmpty())
            continue;
        const sql::Fields key{{kAgents.key, agent.agentJid}};
        if (find.exists(agent.agentJid))
            update(key, agentFields(agent)).orLog(kAgentNotUpdated + agent.agentJid);
        else
            insert(key + agentFields(agent))
                .orLog("DBAgentInfo::saveAgentInfoList（）,ERROR:保存客服信息失败.getAgentJid=" + agent.agentJid);
    }
    batch.commit();
}

void DBAgentInfo::updateAgentInfo(const AgentData& agentData)
{
    kAgents.update(agentData.agentJid, agentFields(agentData)).orLog(kAgentNotUpdated + agentData.agentJid);
}

void DBAgentInfo::deleteAgent(const QString& strAgentJid)
{
    kAgents.remove(strAgentJid).orLog("DBAgentInfo::deleteAgent(),ERROR:删除客服信息失败.agentJid=" + strAgentJid);
}

AgentData DBAgentInfo::getAgentInfo(const QString& strAgentJid)
{
    const QString select =
        "SELECT agentJid, name, userName, workGroupId, channelId, iconName, status, maxChats, version";
    return sql::first(DB::getDatabase(), readAgent, select + kAgents.whereKey(), strAgentJid).value_or(AgentData());
}

qint64 DBAgentInfo::getAgentVersion(const QString& strAgentJid)
{
    return kAgents.value("version", strAgentJid).toLongLong();
}

// ---- Agent sessions and their marks

namespace {

constexpr KeyedTable kAgentSessions{"cs_agent_session", "sessionId"};
constexpr KeyedTable kSummarised{"cs_chatsum", "agentSessionId"};
constexpr KeyedTable kRated{"cs_comment", "agentSessionId"};

sql::Result mark(const KeyedTable& marks, const QString& agentSessionId)
{
    if (!agentSessionId.isEmpty() && marks.hasForWriting(agentSessionId))
        return sql::Result::success();
    return marks.insert(agentSessionId, {});
}

} // namespace

void DBAgentSession::saveAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId)
{
    if (strSessionId.isEmpty())
        return;
    sql::Transaction batch(DB::getThreadDatabase()); // with the check that decides the write
    if (kAgentSessions.hasForWriting(strSessionId))
        updateAgentSessionId(strSessionId, strAgentSessionId);
    else
        kAgentSessions.insert(strSessionId, {{"agentSessionId", strAgentSessionId}})
            .orLog("DBAgentSession::saveAgentSessionId(),ERROR:保存agentSessionId信息失败.strSessionId=" +
                   strSessionId);
    batch.commit();
}

void DBAgentSession::updateAgentSessionId(const QString& strSessionId, const QString& strAgentSessionId)
{
    kAgentSessions.update(strSessionId, {{"agentSessionId", strAgentSessionId}})
        .orLog("DBAgentSession::updateAgentSessionId(),ERROR:更新客服会话信息失败.sessionId=" + strSessionId);
}

void DBAgentSession::deleteAgentSessionId(const QString& strSessionId)
{
    kAgentSessions.remove(strSessionId)
        .orLog("DBAgentSession::deleteAgentSessionId(),ERROR:删除客服会话信息失败.strSessionId=" + strSessionId);
}

QString DBAgentSession::getAgentSessionId(const QString& strSessionId)
{
    return kAgentSessions.value("agentSessionId", strSessionId).toString();
}

void DBChatSum::saveChatSumAgentSession(const QString& strAgentSessionId)
{
    mark(kSummarised, strAgentSessionId)
        .orLog("DBChatSum::saveChatSumAgentSession(),ERROR:保存小结的客服会话失败.agentSessionId=" + strAgentSessionId);
}

bool DBChatSum::isChatSumAgentSession(const QString& strAgentSessionId)
{
    return kSummarised.has(DB::getDatabase(), strAgentSessionId);
}

void DBCommentAgent::saveCommentAgentSession(const QString& strAgentSessionId)
{
    mark(kRated, strAgentSessionId)
        .orLog("DBCommentAgent::saveCommentAgentSession(),ERROR:保存评价的客服会话失败.agentSessionId=" +
               strAgentSessionId);
}

bool DBCommentAgent::isCommentAgentSession(const QString& strAgentSessionId)
{
    return kRated.has(DB::getDatabase(), strAgentSessionId);
}

// ---- Channels and their work groups

namespace {

constexpr KeyedTable kChannels{"cs_channel", "channelId"};
constexpr KeyedTable kWorkgroupsByChannel{"cs_workgroup", "channelId"};
constexpr KeyedTable kPinned{"cs_topchannelIdlist", "UserID"};

constexpr char kSelectChannel[] = "SELECT channelId, channelName, photoName, welcome, status, allowClose, version,"
                                  " allowOpen, isAgentFormExist, isEnableRobot, namePY, robotNickName, robotICon";

sql::Fields channelFields(const CSChannelData& channel)
{
    return {{"channelName", channel.channelName},
            {"photoName", channel.photoName},
            {"welcome", channel.welcome},
            {"status", channel.status},
            {"allowClose", channel.allowClose},
            {"version", channel.version},
            {"allowOpen", channel.allowOpen},
            {"isAgentFormExist", channel.isAgentFormExist},
            {"isEnableRobot", channel.isEnableRobot},
            {"namePY", channel.namePY},
            {"robotNickName", channel.robotNickName},
            {"robotICon", channel.robotICon}};
}

CSChannelData readChannel(const sql::Row& row)
{
    CSChannelData channel;
    channel.channelId = row.text(0);
    channel.channelName = row.text(1);
    channel.setPhotoName(row.text(2));
    channel.welcome = row.text(3);
    channel.status = row.integer(4);
    channel.allowClose = row.isNonZero(5);
    channel.version = row.integer64(6);
    channel.allowOpen = row.isNonZero(7);
    channel.isAgentFormExist = row.isOne(8);
    channel.isEnableRobot = row.isOne(9);
    channel.namePY = row.text(10);
    channel.robotNickName = row.text(11);
    channel.robotICon = row.text(12);
    return channel;
}

void updateChannelRow(const CSChannelData& channel)
{
    kChannels.update(channel.channelId, channelFields(channel))
        .orLog("DBChannel::updateChannel(),ERROR:更新频道信息失败.channelId=" + channel.channelId);
}

sql::Fields workgroupFields(const QString& channelId, const ChannelItem& group)
{
    return {{"workgroupId", group.workgroupId},
            {"workgroupName", group.workgroupName},
            {"channelId", channelId},
            {"welcome", group.welcome}};
}

} // namespace

void DBChannel::saveChannel(const CSChannelData& channelData)
{
    const QString& id = channelData.channelId;
    sql::Transaction batch(DB::getThreadDatabase());
    if (kChannels.has(batch, id))
        updateChannelRow(channelData);
    else
        kChannels.insert(id, channelFields(channelData))
            .orLog("DBChannel::saveChannel（）,ERROR:保存频道信息失败.channelId=" + id);

    kWorkgroupsByChannel.remove(id).orLog("DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败");
    sql::Insert insert(batch, kWorkgroupsByChannel.name);
    for (const ChannelItem& group : channelData.workgroups)
        insert(workgroupFields(id, group)).orLog("DBWorkgroup::saveWorkgroupList(),ERROR:保存分组信息失败");
    batch.commit();
}

void DBChannel::updateChannel(const CSChannelData& channelData)
{
    sql::Transaction batch(DB::getThreadDatabase()); // the channel with its groups, or nothing
    updateChannelRow(channelData);
    DBWorkgroup::deleteWorkgroupByChannel(channelData.channelId);
    DBWorkgroup::saveWorkgroupList(channelData.channelId, channelData.workgroups);
    batch.commit();
}

void DBChannel::deleteChannel(const QString& strChannelId)
{
    sql::Transaction batch(DB::getThreadDatabase());
    kChannels.remove(strChannelId).orLog("DBChannel::deleteChannel(),ERROR:删除频道信息失败.channelId=" + strChannelId);
    DBWorkgroup::deleteWorkgroupByChannel(strChannelId);
    batch.commit();
}

CSChannelData DBChannel::getChannel(const QString& strChannelId)
{
    CSChannelData channel =
        sql::first(DB::getDatabase(), readChannel, kSelectChannel + kChannels.whereKey(), strChannelId)
            .value_or(CSChannelData());
    channel.workgroups = DBWorkgroup::getWorkgroupByChannel(strChannelId);
    return channel;
}

qint64 DBChannel::getChannelVersion(const QString& strChannelId)
{
    return kChannels.value("version", strChannelId).toLongLong();
}

QList<CSChannelData> DBChannel::searchChannels(const QString& strKeyword)
{
    return sql::rows(DB::getDatabase(), readChannel,
                     kSelectChannel + QString(" FROM cs_channel WHERE channelName LIKE ? OR namePY LIKE ?"),
                     sql::repeated(sql::containing(strKeyword), 2));
}

bool DBChannel::saveChannelTopList(const QString& strUserID, const QString& channelTopList)
{
    return sql::upsert(DB::getThreadDatabase(), kPinned.name, {{kPinned.key, strUserID}},
                       {{"TopChannelList", channelTopList}});
}

QStringList DBChannel::getChannelTopList(const QString& strUserID)
{
    return kPinned.value("TopChannelList", strUserID).toString().split(',', Qt::SkipEmptyParts);
}

void DBWorkgroup::saveWorkgroupList(const QString& strChannelId, const QList<ChannelItem>& listWorkgroup)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Insert insert(batch, kWorkgroupsByChannel.name);
    for (const ChannelItem& group : listWorkgroup)
        insert(workgroupFields(strChannelId, group));
    batch.commit();
}

void DBWorkgroup::deleteWorkgroupByChannel(const QString& strChannelId)
{
    kWorkgroupsByChannel.remove(strChannelId)
        .orLog("DBWorkgroup::deleteWorkgroupByChannel(),ERROR:删除分组信息失败.channelId=" + strChannelId);
}

QList<ChannelItem> DBWorkgroup::getWorkgroupByChannel(const QString& strChannelId)
{
    const auto read = [&](const sql::Row& row) {
        return ChannelItem{row.text(0), strChannelId, row.text(1), row.text(2)};
    };
    return sql::rows(DB::getDatabase(), read,
                     "SELECT workgroupId, workgroupName, welcome" + kWorkgroupsByChannel.whereKey(), strChannelId);
}

// ---- Quick replies and summary templates

namespace {

/// A tree of prepared texts. Its record has five members in the order of its columns: the id, whether it is a group,
/// the title, the text and the parent's id.
template <typename Record>
struct TemplateTable
{
    KeyedTable table;
    std::array<const char*, 4> columns; ///< Those after the key.
    const char* notSaved;
    const char* notUpdated;
    const char* notDeleted;

    static const QString& idOf(const Record& record)
    {
        const auto& [id, isGroup, title, text, parentId] = record;
        return id;
    }

    sql::Fields fields(const Record& record) const
    {
        const auto& [id, isGroup, title, text, parentId] = record;
        return {{columns[0], isGroup}, {columns[1], title}, {columns[2], text}, {columns[3], parentId}};
    }

    static Record read(const sql::Row& row)
    {
        return {row.text(0), row.isNonZero(1), row.text(2), row.text(3), row.text(4)};
    }

    void save(const Record& record) const
    {
        const QString& id = idOf(record);
        if (id.isEmpty())
            return;
        sql::Transaction batch(DB::getThreadDatabase()); // with the check that decides the write
        if (table.hasForWriting(id))
            update(record);
        else
            table.insert(id, fields(record)).orLog(notSaved + id);
        batch.commit();
    }

    void update(const Record& record) const
    {
        table.update(idOf(record), fields(record)).orLog(notUpdated + idOf(record));
    }
    void remove(const QString& id) const { table.remove(id).orLog(notDeleted + id); }

    template <typename... Arguments>
    QList<Record> list(const char* condition = "", const Arguments&... arguments) const
    {
        return sql::rows(DB::getDatabase(), read, QString("SELECT * FROM ") + table.name + condition, arguments...);
    }
};

constexpr std::array kReplyColumns{"quikrplyIsGrp", "quikrplyName", "quikrplyCont", "quikrplyPId"};

constexpr TemplateTable<CstSrvQukRplyData> kPersonalReplies{
    {"cs_quikrply", "quikrplyId"},
    kReplyColumns,
    "DBChannel::saveQuickReply（）,ERROR:保存快捷回复失败.QuickReplyId=",
    "DBChannel::updateQuickReply(),ERROR:更新快捷回复失败.quikrplyId=",
    "DBChannel::deleteQuickReply(),ERROR:删除快捷回复失败.quikrplyId="};

constexpr TemplateTable<CstSrvQukRplyData> kChannelReplies{
    {"cs_channelquikrply", "quikrplyId"},
    kReplyColumns,
    "DBChannelQuickRply::saveChannelQuickReply（）,ERROR:保存快捷回复失败.QuickReplyId=",
    "DBChannelQuickRply::updateChannelQuickReply(),ERROR:更新快捷回复失败.quikrplyId=",
    "DBChannelQuickRply::deleteChannelQuickReply(),ERROR:删除快捷回复失败.quikrplyId="};

constexpr TemplateTable<ChatSummaryData> kSummaries{{"cs_chatsummary", "chatsumId"},
                                                    {"chatsumIsGrp", "chatsumName", "chatsumCont", "chatsumPId"},
                                                    "DBChatSummary::saveChatSum（）,ERROR:保存会话小结失败.chatsumId=",
                                                    "DBChatSummary::updateChatSum(),ERROR:更新会话小结失败.chatsumId=",
                                                    "DBChatSummary::deleteChatSum(),ERROR:删除会话小结失败.chatsumId="};

bool searchReplies(const QString& table, const QString& keyword, QStringList& replies)
{
    const auto append = [&](const sql::Row& row) { replies.append(row.text(0)); };
    return sql::forEach(DB::getDatabase(), append,
                        "SELECT quikrplyCont FROM " + table +
                            " WHERE quikrplyIsGrp = 0 AND quikrplyCont LIKE ? ESCAPE '/'",
                        sql::containing(keyword, '/'));
}

} // namespace

void DBChannel::saveQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    kPersonalReplies.save(qukRplyData);
}

void DBChannel::updateQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    kPersonalReplies.update(qukRplyData);
}

void DBChannel::deleteQuickReply(const QString& qukRplyId)
{
    kPersonalReplies.remove(qukRplyId);
}

QList<CstSrvQukRplyData> DBChannel::getQuickReplyList()
{
    return kPersonalReplies.list();
}

bool DBChannel::searchQuickReply(const QString& strKeyword, QStringList& listReply)
{
    return searchReplies(kPersonalReplies.table.name, strKeyword, listReply);
}

void DBChannelQuickRply::saveChannelQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    kChannelReplies.save(qukRplyData);
}

void DBChannelQuickRply::updateChannelQuickReply(const CstSrvQukRplyData& qukRplyData)
{
    kChannelReplies.update(qukRplyData);
}

void DBChannelQuickRply::deleteChannelQuickReply(const QString& qukRplyId)
{
    kChannelReplies.remove(qukRplyId);
}

QList<CstSrvQukRplyData> DBChannelQuickRply::getChannelQuickReplyList()
{
    return kChannelReplies.list();
}

bool DBChannelQuickRply::searchChannelQuickReply(const QString& strKeyword, QStringList& listReply)
{
    return searchReplies(kChannelReplies.table.name, strKeyword, listReply);
}

void DBChatSummary::saveChatSum(const ChatSummaryData& summaryData)
{
    kSummaries.save(summaryData);
}

void DBChatSummary::updateChatSum(const ChatSummaryData& summaryData)
{
    kSummaries.update(summaryData);
}

void DBChatSummary::deleteChatSum(const QString& chatsumId)
{
    kSummaries.remove(chatsumId);
}

QList<ChatSummaryData> DBChatSummary::getChatSumList(const QString& strKeyword)
{
    return strKeyword.isEmpty() ? kSummaries.list()
                                : kSummaries.list(" WHERE chatsumCont LIKE ?", sql::containing(strKeyword));
}

// ---- The versions of those three lists

namespace {

constexpr KeyedTable kVersions{"cs_chatandquickversion", "jid"};

constexpr std::pair<const char*, const char*> kVersionColumns[] = {
    {"0", "ChatSumVersion"}, {"1", "QuickRplyVersion"}, {"2", "ChnelQuickRplyVersion"}};

} // namespace

void DBChatAndQuickVersion::saveVersion(const QString& strJid, const QString& strKind, const QString& version)
{
    sql::Fields chosen;
    sql::Fields others;
    for (const auto& [kind, column] : kVersionColumns) {
        if (strKind == kind)
            chosen.emplace_back(column, version);
        else
            others.emplace_back(column, "0");
    }
    if (!chosen.empty())
        sql::upsert(DB::getThreadDatabase(), kVersions.name, {{kVersions.key, strJid}}, chosen, /*insertOnly*/ others);
}

QString DBChatAndQuickVersion::getVersion(const QString& strJid, const QString& strKind)
{
    QVariant version;
    for (const auto& [kind, column] : kVersionColumns) {
        if (strKind == kind)
            version = kVersions.value(column, strJid);
    }
    return version.isValid() ? version.toString() : "-1";
}
