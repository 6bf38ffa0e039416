// Ding messages, and the time of their last synchronisation.
#include "db/sessions/DBDingMsg.h"

#include "db/sessions/AckedMsgTables.h"
#include "db/sessions/DBDingLastTime.h"

namespace {

constexpr char kLastTimeKey[] = "all_dingsession";

constexpr AckedMsgFilter kLists[] = {
    {0, "isRecv = 1"},
    {1, "createrJid = ?"},
    {2, "isRecv = 1 AND replied = 0 AND category = 0 AND isMyAckFlag = 1 AND createrJid != ?"},
    {3, "isRecv = 1 AND replied = 0 AND category = 0 AND isMyAckFlag = 0 AND createrJid != ?"},
    {4, "category = 1"},
    {5, "category = 0"},
    {6, "maxSeq > readSeq", "updateTime DESC"},
    {7, nullptr},
};

constexpr AckedMsgFilter kNeedingAttention[] = {
    {0, "isRecv = 1 AND maxSeq > readSeq"},
    {1, "createrJid = ? AND maxSeq > readSeq"},
    {2, "isRecv = 1 AND replied = 0 AND category = 0 AND isMyAckFlag = 0 AND createrJid != ?"},
    {7, "maxSeq > readSeq"},
};

} // namespace

void DBDingMsg::saveDingMsg(const DingMsgData& data)
{
    sql::insert(DB::getThreadDatabase(), DingTables::kMessages, DingTables::newRow(data))
        .orLog("DBDingMsg::saveDingMsg(),ERROR:保存失败.id=" + data.sessionId);
}

void DBDingMsg::updateDingMsg(const DingMsgData& data)
{
    DingTables::update(data.sessionId, DingTables::fields(DingMsgData::keepingReplyTime(data)))
        .orLog("DBDingMsg::updateDingMsg(),ERROR:保存失败.id=" + data.sessionId);
}

DingMsgData DBDingMsg::getDingMsgBySessionId(const QString& strSessionId)
{
    return DingTables::findOne(strSessionId);
}

QList<DingMsgData> DBDingMsg::getAllDingMsg()
{
    return DingTables::find({});
}

bool DBDingMsg::getDingMsgListByType(int nType, const QString& strBeforeTime, int nPageSize,
                                     QList<DingMsgData>& listData)
{
    listData += DingTables::pageByKind(kLists, nType, strBeforeTime, nPageSize);
    return true;
}

bool DBDingMsg::getDingMsgListByCreater(int nPage, int nPageSize, const QString& strCreaterJid,
                                        QList<DingMsgData>& listData)
{
    listData += DingTables::pageByCreater(strCreaterJid, nPage, nPageSize);
    return true;
}

bool DBDingMsg::searchDingMsg(int nPage, int nPageSize, const QString& strKeyword, QList<DingMsgData>& listData,
                              QList<DingCreaterCountData>& listCount)
{
    const QString pattern = sql::containing(strKeyword, '/');
    const QVariantList page = pageBounds(nPage, nPageSize);
    listCount += sql::rows(DB::getDatabase(), readCreaterCount,
                           "SELECT a.createrJid, count(a.createrJid) FROM dingmsginfo a"
                           " JOIN localfriendNew b ON a.createrJid = b.jid"
                           " WHERE b.mysetname LIKE ? ESCAPE '/' OR b.nickname LIKE ? ESCAPE '/'"
                           " OR b.accountuid LIKE ? ESCAPE '/' OR b.accountno LIKE ? ESCAPE '/'"
                           " OR a.createrJid LIKE ? ESCAPE '/'"
                           " GROUP BY a.createrJid ORDER BY a.time DESC LIMIT ? OFFSET ?",
                           sql::repeated(pattern, 5), page);
    listData +=
        DingTables::find(" WHERE msgContent LIKE ? ESCAPE '/' ORDER BY time DESC LIMIT ? OFFSET ?", pattern, page);
    return true;
}

bool DBDingMsg::isExistDingMsgByType(int nType)
{
    return DingTables::hasKind(kNeedingAttention, nType);
}

int DBDingMsg::getUnAckDingMsgCount()
{
    return DingTables::count("isRecv = 1 AND isMyAckFlag != 1");
}

void DBDingLastTime::saveLastTime(const QString& strLastTime)
{
    sql::run(DB::getThreadDatabase(), "INSERT INTO dingmsglasttime (sessionId, lastTime) VALUES (?, ?)", kLastTimeKey,
             strLastTime)
        .orLog("DBDingLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" + strLastTime);
}

void DBDingLastTime::updateLastTime(const QString& strLastTime)
{
    sql::run(DB::getThreadDatabase(), "UPDATE dingmsglasttime SET lastTime = ? WHERE sessionId = ?", strLastTime,
             kLastTimeKey)
        .orLog("DBDingLastTime::updateLastTime(),ERROR:更新时间信息失败.strLastTime=" + strLastTime);
}

QString DBDingLastTime::getLastTime()
{
    return sql::textOr("-1", DB::getDatabase(), "SELECT lastTime FROM dingmsglasttime WHERE sessionId = ?",
                       kLastTimeKey);
}
