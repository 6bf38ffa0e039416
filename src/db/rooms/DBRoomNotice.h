#pragma once

#include "records/MucData.h"

#include <QMap>

/// The current notice of each room: roomnotice of basicInfo.db. Nothing is logged.
class DBRoomNotice
{
public:
    /// Replaces the notice of strRoomJid; the record's own roomjid is not read.
    static bool updateNotice(const QString& strRoomJid, const NoticeData& noticedata);

    /// A default record, with an empty roomjid, for a room without a notice.
    static NoticeData getNotice(const QString& strRoomJid);
    static bool getReadStatus(const QString& strRoomJid) { return getNotice(strRoomJid).readstatus; }
    static QString getNoticeId(const QString& strRoomJid) { return getNotice(strRoomJid).noticeid; }
    /// By room id.
    static QMap<QString, NoticeData> getAllNotice();
};
