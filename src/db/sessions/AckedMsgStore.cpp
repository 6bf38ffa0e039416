#include "db/sessions/AckedMsgStore.h"

#include "context/CommonFun.h"
#include "db/sessions/AckedMsgTables.h"

#include <algorithm>

namespace {

bool haveIAcknowledged(const QString& unAckJidList)
{
    const QString me = CommonFun::getJidUserPart(CommonFun::getMyJid());
    const QStringList waiting = unAckJidList.split(',');
    const auto isMe = [&](const QString& jid) { return CommonFun::getJidUserPart(jid) == me; };
    return !me.isEmpty() && std::none_of(waiting.begin(), waiting.end(), isMe);
}

} // namespace

template <typename Tables>
void AckedMsgStore<Tables>::updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId)
{
    Tables::update(strSessionId, {{"maxSeq", nMaxSeq}});
}

template <typename Tables>
void AckedMsgStore<Tables>::updateReadSeq(qint64 nReadSeq, const QString& strSessionId)
{
    Tables::update(strSessionId, {{"readSeq", nReadSeq}});
}

template <typename Tables>
void AckedMsgStore<Tables>::updateConfirm(const QString& unAckJidList, const QString& ackJidList,
                                          const QString& strSessionId)
{
    Tables::update(strSessionId, {{"ackUserIdList", ackJidList},
                                  {"unAckUserIdList", unAckJidList},
                                  {"isMyAckFlag", haveIAcknowledged(unAckJidList)}});
}

template <typename Tables>
void AckedMsgStore<Tables>::updateAtReply(bool bReaded, const QString& strSessionId)
{
    Tables::update(strSessionId, {{"isAtMyFlag", !bReaded}});
}

template <typename Tables>
void AckedMsgStore<Tables>::updateRplyed(bool bReplyed, const QString& strSessionId)
{
    Tables::update(strSessionId, {{"replied", bReplyed}});
}

template <typename Tables>
void AckedMsgStore<Tables>::updateCategory(bool bCategory, const QString& strSessionId)
{
    Tables::update(strSessionId, {{"category", bCategory}});
}

template <typename Tables>
bool AckedMsgStore<Tables>::getAckUserIdList(QString& ackJidList, QString& unAckJidList, const QString& strSessionId)
{
    const auto read = [](const sql::Row& row) { return std::pair(row.text(0), row.text(1)); };
    const auto lists =
        sql::first(Tables::getDatabase(), read,
                   Tables::select("ackUserIdList, unAckUserIdList") + " WHERE sessionId = ?", strSessionId);
    if (lists)
        std::tie(ackJidList, unAckJidList) = *lists;
    return lists.has_value();
}

template <typename Tables>
QString AckedMsgStore<Tables>::getFilePath(const QString& strFileId)
{
    return sql::text(Tables::getDatabase(), "SELECT filePath FROM " + QString(Tables::kFiles) + " WHERE fileId = ?",
                     strFileId);
}

template <typename Tables>
bool AckedMsgStore<Tables>::insertFile(const QString& fileId, const QString& filePath)
{
    return sql::insert(Tables::getThreadDatabase(), Tables::kFiles, {{"fileId", fileId}, {"filePath", filePath}})
        .expecting(sql::Expected::DuplicateKey);
}

template <typename Tables>
bool AckedMsgStore<Tables>::deleteFile(const QString& fileId)
{
    return sql::run(Tables::getThreadDatabase(), "DELETE FROM " + QString(Tables::kFiles) + " WHERE fileId = ?",
                    fileId);
}

template class AckedMsgStore<DingTables>;
template class AckedMsgStore<DuuTables>;
