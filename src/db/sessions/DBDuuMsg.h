#pragma once

#include "db/sessions/AckedMsgStore.h"
#include "records/DuuMsgData.h"

struct DuuTables;

/// Duu messages and the paths of their attachments, in duuInfo.db. The list readers append to the caller's list and
/// always answer true; pages count from 1.
class DBDuuMsg : public AckedMsgStore<DuuTables>
{
public:
    /// Only inserts: it fails, and logs, for a message that is stored.
    static void saveDuuMsg(const DuuMsgData& data);
    /// Leaves buttonAcked as it is stored.
    static void updateDuuMsg(const DuuMsgData& data);
    /// The same in one transaction each; a record that fails is skipped without a log line.
    static void batchSaveDuuMsg(const QList<DuuMsgData>& listData);
    static void batchUpdateDuuMsg(const QList<DuuMsgData>& listData);

    static void updateRequestIdAndButtonAcked(const QString& strSessionId, const QString& requestId, bool buttonAcked);
    static void updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist);
    static void updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs);

    /// Only inserts: false for a file that has a path.
    static bool saveDuuMsgFileInfo(const QString& strFileId, const QString& strFilePath)
    {
        return insertFile(strFileId, strFilePath);
    }
    static bool deleteDuuMsgFileInfo(const QString& strFileId) { return deleteFile(strFileId); }

    /// A default record, with an empty id, for a message that is not stored.
    static DuuMsgData getDuuMsgBySessionId(const QString& strSessionId);
    static QList<DuuMsgData> getAllDuuMsg();
    static bool isExistDuuMsg(const QString& strSessionId);

    /// The newest messages of a kind, before the time unless that is empty: 0 received; 4 in category 1; 7 all,
    /// whatever the time. The others are in category 0: 1 sent by me; 2 received, acknowledged and not replied to; 3
    /// received and not acknowledged; 5 any; 6 with unread replies, the last updated first. Kind 6 drops the messages
    /// whose unread replies were all deleted after it has applied the limit, so its page may be short.
    static bool getDuuMsgListByType(int nType, const QString& strBeforeTime, int nLimit, QList<DuuMsgData>& listData);
    static bool getDuuMsgListByCreater(int nPage, int nPageSize, const QString& strCreaterJid,
                                       QList<DuuMsgData>& listData);
    /// The messages whose text or creator holds the keyword, and the message counts of those creators. "%" and "_" are
    /// wildcards.
    static bool searchDuuMsg(int nPage, int nPageSize, const QString& strKeyword, QList<DuuMsgData>& listData,
                             QList<CreaterCountData>& listCount);

    /// These kinds are numbered apart from those of the lists: with unread replies, 0 received, 1 sent by me, 7 in
    /// category 0; 2 waiting for my acknowledgement.
    static bool isExistDuuMsgByType(int nType);

    // These four look only at category 0.

    /// The received messages that I have not acknowledged.
    static int getUnAckDuuMsgCount();
    /// Includes my own messages.
    static QStringList getUnAckSessionIdList();
    static int getUnreadReplyCount();
    /// Includes the messages whose unread replies were all deleted.
    static QStringList getUnreadSessionIdList();

    /// The replies above readSeq up to maxSeq, less every deleted number above readSeq ("7,9-12"); never below 0.
    static int calcUnreadReplyCount(qint64 readSeq, qint64 maxSeq, const QString& deleteSeqs);

    /// Fills buttons, buttonItems and requestId from their columns.
    static void parseButtons(DuuMsgData& data, const QString& buttons, const QString& requestId);
    /// Fills methods and methodMap from their column.
    static void parseMethods(DuuMsgData& data, const QString& methods);
};
