#include "db/rooms/DBRoomNotice.h"

#include "db/DB.h"
#include "db/Keyed.h"
#include "db/sql/Sql.h"

using sql::NullOnInsert;

namespace {

constexpr char kSelectNotices[] =
    "SELECT roomjid, noticeid, noticetitle, noticecontent, readstatus, userid, updatetime, modifier FROM roomnotice";

NoticeData readNotice(const sql::Row& row)
{
    NoticeData notice;
    notice.roomjid = row.text(0);
    notice.noticeid = row.text(1);
    notice.noticetitle = row.text(2);
    notice.noticecontent = row.text(3);
    notice.readstatus = row.isNonZero(4);
    notice.userid = row.text(5);
    notice.updatetime = row.integer64(6);
    notice.modifier = row.text(7);
    return notice;
}

} // namespace

bool DBRoomNotice::updateNotice(const QString& strRoomJid, const NoticeData& noticedata)
{
    return sql::upsert(DB::getThreadDatabase(), "roomnotice", {{"roomjid", strRoomJid}},
                       {{"noticeid", NullOnInsert{noticedata.noticeid}},
                        {"noticetitle", NullOnInsert{noticedata.noticetitle}},
                        {"noticecontent", NullOnInsert{noticedata.noticecontent}},
                        {"readstatus", noticedata.readstatus},
                        {"userid", NullOnInsert{noticedata.userid}},
                        {"updatetime", QString::number(noticedata.updatetime)},
                        {"modifier", NullOnInsert{noticedata.modifier}}});
}

NoticeData DBRoomNotice::getNotice(const QString& strRoomJid)
{
    return sql::first(DB::getDatabase(), readNotice, QString(kSelectNotices) + " WHERE roomjid = ?", strRoomJid)
        .value_or(NoticeData());
}

QMap<QString, NoticeData> DBRoomNotice::getAllNotice()
{
    return keyedBy(&NoticeData::roomjid, sql::rows(DB::getDatabase(), readNotice, kSelectNotices));
}
