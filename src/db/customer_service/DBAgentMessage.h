#pragma once

#include "records/DBMessageSave.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

/// The agent's messages in agentDataNew.db: a table for each chat, beside the legacy table agentMessage, which is only
/// read. The own id matters only to the readers that look there. Ranges include both ends.
class DBAgentMessage
{
public:
    // ---- Tables and saving

    /// The name of a chat's table, as it stands in a statement.
    static QString tableNameForChat(const QString& strChatId);
    /// Creates the table with its indexes, or adds the columns that an older one lacks.
    static void createMessageTableByChatUid(const QString& strTableName, const QSqlDatabase& db);
    /// Whether the table has a column of that name, which SQLite compares without regard to case.
    static bool isColumnExist(const QString& strTableName, const QString& strColumn);

    /// Saves each message in the table of its unique_jid, in one transaction; one that fails is logged and skipped.
    /// There is no check for a repeated messageid, and bIsSecurity is always stored as 0.
    static void saveMessage(const QString& myjid, const QList<DBMessageSave>& saveList);

    // ---- Updates of a chat's own table. An empty message id matches nothing.

    static void updateMessageContent(const QString& strChatid, const QString& strMessageId,
                                     const QString& strMsgContent);
    /// Writes the extension columns of a message of type 3 or 4; false for any other.
    static bool updataVideoMessage(const DBMessageSave& messgedata);
    /// A deleted message stays deleted.
    static void updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                              const QString& strSequence);
    static void updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                     qint64 nEndSequence);
    /// Stores whether the file was received, and its path when one is given. For a file that is passed on it stores
    /// only the path, and answers false without one.
    static bool updateFileMsgRecevieStatus(const QString& strChatId, const QString& strMsgID, bool bIsRecevie,
                                           const QString& strLocalFilePath, bool bIsTransmit);
    static void updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                                    const QString& strMessageStatus);
    static void updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence, const QString& strMessageStatus);
    /// Stores the server's sequence number and "yyyy-MM-dd hh:mm:ss.zzz"; a stamp of another form leaves time alone.
    static void updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                         const QString& strSequence, const QString& strTimeStamp);
    static bool updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& strUniqueJid,
                                             qint64 nMessageSequence);
    /// Marks the message as recalled. Its content stays: neither text is stored.
    static void recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                        const QString& strRecallContent, const QString& strContent);

    // ---- Readers (DBAgentMessageQueries.cpp). What is not found is a default record or an empty text or list.

    /// The chat's table, then the legacy table, where the message may be of any chat.
    static DBMessageSave getMessageByMessageId(const QString& strChatId, const QString& strMessageId);
    /// The chat's table, then its rows in the legacy table.
    static DBMessageSave getMessageBySequence(const QString& strMyId, const QString& strChatId, qint64 nSequence);
    /// The same, for the ztime of the newest message that is not deleted.
    static QString getLastMessageTime(const QString& strMyId, const QString& strChatId);
    /// From both tables, ascending; what both hold comes twice.
    static QVector<DBMessageSave> getMessagesBySequenceRange(const QString& strMyId, const QString& strChatId,
                                                             qint64 nStartSequence, qint64 nEndSequence);
    static QStringList getSequenceIdsInRange(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                             qint64 nEndSequence);

    // These four look only in the chat's table.
    static bool isMessageExist(const QString& strChatId, const QString& strMessageId, const QString& strMessageFlag,
                               bool bOnlyReadOrDeleted);
    static DBMessageSave getMessageByVideoRotate(const QString& strChatId, const QString& strVideoRotate);
    /// 0 not stored, 1 unread, 2 read, 3 deleted.
    static int getMessageReadState(const QString& strMyId, const QString& strChatId, const QString& strSequence);
    /// The sender's name and id.
    static QStringList getMessageSender(const QString& strMyId, const QString& strChatId, qint64 nSequence);

    // ---- The files and videos of messages. A write answers whether it ran.

    /// Updates the status, or inserts it.
    static bool SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    static bool UpdateFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    static QString GetFileDisplayStatusInfo(const QString& strMsgID);
    static bool IsFileDisplayStatusInfoExist(const QString& strMsgID);

    /// The index is 0 for downloading, 1 for saving to the cloud and 2 for passing on; any other writes nothing, logs
    /// and answers false. A file's first status starts the other two at 0.
    static bool SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    static bool UpdateFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    static int GetFileStatus(const QString& strFileID, int iStatusIndex);
    static bool IsFileStatusExist(const QString& strFileID);

    /// Only inserts: false for a message that has its details.
    static bool SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                     const QString& strVideoName, const QString& strPicName);
    /// False, with both texts untouched, for a message without details.
    static bool GetVideoMessageUrl(const QString& strMsgID, QString& strVideoUrl, QString& strPicUrl);
    static bool GetVideoMessageName(const QString& strMsgID, QString& strVideoName, QString& strPicName);

    /// Only inserts: false for a file that has a status.
    static bool saveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    static bool IsFileRecevieStatusExist(const QString& strFileID, const QString& strStatus);
};
