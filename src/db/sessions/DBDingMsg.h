#pragma once

#include "db/sessions/AckedMsgStore.h"
#include "records/DingMsgData.h"

struct DingTables;

/// Ding messages and the paths of their attachments, in basicInfo.db. The list readers append to the caller's list and
/// always answer true; pages count from 1.
class DBDingMsg : public AckedMsgStore<DingTables>
{
public:
    /// Only inserts: it fails, and logs, for a message that is stored.
    static void saveDingMsg(const DingMsgData& data);
    static void updateDingMsg(const DingMsgData& data);

    /// Only inserts: false for a file that has a path.
    static bool saveFileInfo(const QString& strFileId, const QString& strFilePath)
    {
        return insertFile(strFileId, strFilePath);
    }
    static bool deleteFileInfo(const QString& strFileId) { return deleteFile(strFileId); }

    /// A default record, with an empty id, for a message that is not stored.
    static DingMsgData getDingMsgBySessionId(const QString& strSessionId);
    static QList<DingMsgData> getAllDingMsg();

    /// The newest messages of a kind, before the time unless that is empty: 0 received; 1 sent by me; 2 and 3 received,
    /// in category 0 and not replied to, 2 being acknowledged and 3 not; 4 in category 1; 5 in category 0; 6 with
    /// unread replies, the last updated first; 7 all, whatever the time.
    static bool getDingMsgListByType(int nType, const QString& strBeforeTime, int nPageSize,
                                     QList<DingMsgData>& listData);
    static bool getDingMsgListByCreater(int nPage, int nPageSize, const QString& strCreaterJid,
                                        QList<DingMsgData>& listData);
    /// The messages whose text holds the keyword, and the message counts of the contacts whose names or ids do.
    static bool searchDingMsg(int nPage, int nPageSize, const QString& strKeyword, QList<DingMsgData>& listData,
                              QList<DingCreaterCountData>& listCount);

    /// These kinds are numbered apart from those of the lists: with unread replies, 0 received, 1 sent by me, 7 any;
    /// 2 waiting for my acknowledgement.
    static bool isExistDingMsgByType(int nType);
    /// The received messages that I have not acknowledged.
    static int getUnAckDingMsgCount();
};
