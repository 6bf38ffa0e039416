#include "db/sessions/AckedMsgTables.h"
#include "db/sessions/DBDuuMsg.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kUnreadList = 6;
constexpr char kHasUnreadReplies[] = "maxSeq > readSeq AND category = 0";

constexpr AckedMsgFilter kLists[] = {
    {0, "isRecv = 1"},
    {1, "category = 0 AND createrJid = ?"},
    {2, "isRecv = 1 AND replied = 0 AND category = 0 AND isMyAckFlag = 1 AND createrJid != ?"},
    {3, "isRecv = 1 AND category = 0 AND isMyAckFlag = 0 AND createrJid != ?"},
    {4, "category = 1"},
    {5, "category = 0"},
    {kUnreadList, kHasUnreadReplies, "updateTime DESC"},
    {7, nullptr},
};

constexpr AckedMsgFilter kNeedingAttention[] = {
    {0, "isRecv = 1 AND maxSeq > readSeq"},
    {1, "createrJid = ? AND maxSeq > readSeq"},
    {2, "isRecv = 1 AND replied = 0 AND category = 0 AND isMyAckFlag = 0 AND createrJid != ?"},
    {7, kHasUnreadReplies},
};

/// Wide enough for any sum of differences of sequence numbers.
using Count = __int128;

int saturated(Count count)
{
    return static_cast<int>(std::clamp<Count>(count, 0, std::numeric_limits<int>::max()));
}

/// How many numbers above readSeq one piece of deleteSeqs, "7" or "9-12", stands for.
Count deletedAbove(Count readSeq, const QString& piece)
{
    const QStringList bounds = piece.split('-');
    const Count first = bounds.first().toLongLong();
    const Count last = bounds.last().toLongLong();
    if (bounds.size() > 2)
        return 0;
    if (first > readSeq)
        return last - first + 1;
    return first < readSeq && last < readSeq ? 0 : last - readSeq;
}

} // namespace

DuuMsgData DBDuuMsg::getDuuMsgBySessionId(const QString& strSessionId)
{
    return DuuTables::findOne(strSessionId);
}

QList<DuuMsgData> DBDuuMsg::getAllDuuMsg()
{
    return DuuTables::find({});
}

bool DBDuuMsg::isExistDuuMsg(const QString& strSessionId)
{
    return sql::exists(DuuDBManager::getDatabase(), "SELECT 1 FROM duumsginfo WHERE sessionId = ?", strSessionId);
}

bool DBDuuMsg::getDuuMsgListByType(int nType, const QString& strBeforeTime, int nLimit, QList<DuuMsgData>& listData)
{
    for (const DuuMsgData& message : DuuTables::pageByKind(kLists, nType, strBeforeTime, nLimit)) {
        if (nType != kUnreadList || calcUnreadReplyCount(message.readSeq, message.maxSeq, message.deleteSeqs) > 0)
            listData.append(message);
    }
    return true;
}

bool DBDuuMsg::getDuuMsgListByCreater(int nPage, int nPageSize, const QString& strCreaterJid,
                                      QList<DuuMsgData>& listData)
{
    listData += DuuTables::pageByCreater(strCreaterJid, nPage, nPageSize);
    return true;
}

bool DBDuuMsg::searchDuuMsg(int nPage, int nPageSize, const QString& strKeyword, QList<DuuMsgData>& listData,
                            QList<CreaterCountData>& listCount)
{
    const QString pattern = sql::containing(strKeyword);
    const QVariantList page = pageBounds(nPage, nPageSize);
    listCount += sql::rows(DuuDBManager::getDatabase(), readCreaterCount,
                           "SELECT createrJid, count(createrJid) FROM duumsginfo"
                           " WHERE createrNickName LIKE ? OR createrJid LIKE ?"
                           " GROUP BY createrJid ORDER BY time DESC LIMIT ? OFFSET ?",
                           sql::repeated(pattern, 2), page);
    listData += DuuTables::find(" WHERE msgContent LIKE ? OR createrJid LIKE ? OR createrNickName LIKE ?"
                                " ORDER BY time DESC LIMIT ? OFFSET ?",
                                sql::repeated(pattern, 3), page);
    return true;
}

bool DBDuuMsg::isExistDuuMsgByType(int nType)
{
    return DuuTables::hasKind(kNeedingAttention, nType);
}

int DBDuuMsg::getUnAckDuuMsgCount()
{
    return DuuTables::count("isRecv = 1 AND isMyAckFlag != 1 AND category = 0");
}

QStringList DBDuuMsg::getUnAckSessionIdList()
{
    return sql::texts(DuuDBManager::getDatabase(),
                      "SELECT sessionId FROM duumsginfo WHERE isMyAckFlag != 1 AND category = 0");
}

int DBDuuMsg::getUnreadReplyCount()
{
    Count total = 0;
    const auto add = [&](const sql::Row& row) {
        total += calcUnreadReplyCount(row.integer64(0), row.integer64(1), row.text(2));
    };
    sql::forEach(DuuDBManager::getDatabase(), add,
                 DuuTables::select("readSeq, maxSeq, deleteSeqs") + " WHERE " + kHasUnreadReplies);
    return saturated(total);
}

QStringList DBDuuMsg::getUnreadSessionIdList()
{
    return sql::texts(DuuDBManager::getDatabase(), DuuTables::select("sessionId") + " WHERE " + kHasUnreadReplies);
}

int DBDuuMsg::calcUnreadReplyCount(qint64 readSeq, qint64 maxSeq, const QString& deleteSeqs)
{
    Count count = Count{maxSeq} - readSeq;
    if (count == 0)
        return 0;
    for (const QString& piece : deleteSeqs.split(',', Qt::SkipEmptyParts))
        count -= deletedAbove(readSeq, piece);
    return saturated(count);
}
