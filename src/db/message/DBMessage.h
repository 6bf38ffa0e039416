#pragma once

#include "records/DBMessageBrief.h"
#include "records/DBMessageSave.h"

#include <QList>
#include <QMultiMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

/// The chat messages of localDataNew.db. A chat's messages lie in its own table and, when an older client wrote them,
/// in the legacy table msgrecord, where the own id is needed to find them.
///
/// Writes are requests of DBMessageOperateThread. Any thread may read, also while the worker writes; a read that fails
/// gives what one that finds nothing does. A deleted or burnt message stays in the file with readed 3. Ranges include
/// both ends.
///
/// A kind is 1 for the message types 1, 14, 17, 66 and 72, and 2 for type 0 with an extension1; any other is for all.
/// A period is 1 for the last seven days, 2 for the last month and 3 for the last three; any other has no start.
class DBMessage
{
public:
    // ---- Tables and saving (DBMessage.cpp)

    /// The name as it stands in a statement, quoted where the id calls for it. Every table name here has that form.
    static QString tableNameForChat(const QString& chatId);
    /// True when the table exists or was made. Ids that differ only in case collide: the later one fails and is logged.
    static bool createMessageTableByChatUid(const QString& table, const QSqlDatabase& db);
    /// In the file's order, without the legacy table.
    static QStringList getAllMsgTableNames(QSqlDatabase db);
    static QStringList getAllMsgTableChatIds();
    /// Whether the table has a column of that name, which SQLite compares without regard to case.
    static bool isColumnExist(const QString& tableName, const QString& columnName);

    /// Stores each message in the table of its unique_jid, all in one transaction. One whose messageid that table
    /// already has is skipped. One that cannot be stored, for a repeated id for instance, is logged and stops no other.
    static void saveMessage(const QList<DBMessageSave>& saveList);

    // ---- Updates (DBMessageUpdates.cpp)
    //
    // They change the chat's own table only, and so do not read the own id. Matching no row is a success. A chat
    // without a table, an empty message id and an empty request id are failures.

    static void burnMessage(const QString& myjid, const QString& friendjid, const QString& strMessageId);
    /// An empty sequence number burns nothing.
    static void burnMessageBySequence(const QString& myjid, const QString& friendjid,
                                      const QString& strMessageSequence);
    static void burnMessagesBySequence(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                       qint64 nEndSequence);
    /// Turns the message into a recall notice, and keeps strContent in true_content.
    static void recallMessageBySequence(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                        const QString& strRecallContent, const QString& strContent);
    /// Empties true_content and extension1.
    static void recallMessageBySequenceTrue(const QString& myjid, const QString& friendjid, qint64 nMessageSequence);

    /// A deleted message stays deleted, here and in the next.
    static void updateMessageReadedBySequence(const QString& strMyId, const QString& strChatId,
                                              const QString& strSequence);
    static void updateMessagesReaded(const QString& strMyId, const QString& strChatId, qint64 nStartSequence,
                                     qint64 nEndSequence);
    static void updateMessageStatus(const QString& myjid, const QString& friendjid, const QString& strMessageSequence,
                                    const QString& strMessageStatus);
    static void updateMessagesStatus(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                     qint64 nEndSequence, const QString& strMessageStatus);
    /// The stamp is "yyyy-MM-dd hh:mm:ss.zzz". One of another form goes into ztime all the same, but not into time.
    static void updateMessageSendSuccess(const QString& myjid, const QString& friendjid, const QString& strMesageId,
                                         const QString& strSequence, const QString& strTimeStamp);
    static void updateMessageSequenceByMessageId(const QString& strMyId, const QString& strChatId,
                                                 const QString& strMessageId, const QString& strSequence);
    static void updateMessageContent(const QString& myjid, const QString& friendjid, const QString& strMessageId,
                                     const QString& strMsgContent);

    /// Writes the extension columns of a message of type 3 or 4; any other type changes nothing.
    static void updataVideoMessage(const DBMessageSave& messgedata);
    /// With bIsTransmit it stores only the path, and fails without one. Otherwise it stores the state, in which the
    /// sender's cancellation wins over receipt, and the path unless that is empty.
    static bool updateFileMsgRecevieStatus(QString strChatId, QString strMsgID, bool bIsRecevie,
                                           QString strLocalFilePath, bool bIsTransmit, bool bIsSenderCaceled);
    /// The one update that changes the legacy table too. The answer is that of the chat's own table.
    static bool updateCloudFileMessageStatus(const QString& notice, const QString& myjid, const QString& friendjid,
                                             qint64 nMessageSequence);
    static void updateMucMessageAtReadCount(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            int nReadCount);
    static void updateServiceDataJsonString(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strJson);
    static bool updateValidateMessageStatus(const QString& myjid, const QString& friendjid, qint64 nMessageSequence,
                                            const QString& strStatus, const QString& strAuditName);
    // These three change every message that carries the request id.
    static bool updateAddFriendMessageStatus(const QString& myjid, const QString& friendjid,
                                             const QString& strRequestId, const QString& strStatus);
    static bool updateAuthApplyMsgStatus(const QString& strChatId, const QString& strRequestId,
                                         const QString& strStatus);
    static bool updateISrvApplyStatus(const QString& friendjid, const QString& strRequestId, const QString& strStatus);

    // ---- Deletion (DBMessageDeletion.cpp)
    //
    // In both tables. "del" marks rows as deleted and "delete" removes them. The ids are those of the column id.

    static void delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid, const QStringList& listId);
    /// The selection is 0 for everything, 4 for the times from starttime to endtime, or else a period. The answer is
    /// that of the chat's own table: false without one.
    static bool delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                                   const QString& starttime = {}, const QString& endtime = {});
    /// False when a table that exists could not be changed; the other chats are cleared all the same.
    static bool delMessageByGroup(const QString& myjid, const QStringList& friendList);
    static void deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId);
    static void deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                    qint64 nEndSequence);

    /// Midnight of a period's first day as "yyyy-MM-dd hh:mm:ss.zzz"; empty for a period without a start. Searching
    /// and clearing compare it without its milliseconds, as the time column is written, so that a message of that
    /// very second is inside the period.
    static QString getStartTimeBySelection(int selection);

    // ---- Single look-ups (DBMessageLookups.cpp)
    //
    // Unless it says otherwise, each asks the chat's own table and then the legacy table, and finds deleted rows too.

    /// In the legacy table this and the next find a message of any chat.
    static DBMessageSave getMessageByMessageId(QString chatId, QString messageId);
    static DBMessageSave getMessageByVideoRotate(QString chatId, QString value);
    static DBMessageSave getMessageByExtension2(const QString& ownId, const QString& chatId, const QString& value);
    static DBMessageSave getMessageBySequence(const QString& ownId, const QString& chatId, qint64 sequence);
    /// By the column id: in the legacy table, and then in every chat.
    static DBMessageSave getMessageById(const QString& rowId);
    /// The day is "yyyy-MM-dd". Asks the legacy table first.
    static DBMessageSave getFirstMessageOfDay(const QString& ownId, const QString& chatId, const QString& day);

    static QString getAtListBySequence(const QString& ownId, const QString& chatId, const QString& sequence);
    static QString getMessageIdBySequence(const QString& ownId, const QString& chatId, const QString& sequence);
    static QString getExtension3BySequence(const QString& ownId, const QString& chatId, qint64 sequence);
    static bool isBurnMessageBySequence(const QString& ownId, const QString& chatId, const QString& sequence);
    /// The sender's name and id, or nothing. Asks the legacy table only for a chat without a table.
    static QStringList getSenderBySequence(const QString& ownId, const QString& chatId, qint64 sequence);
    /// 0 not stored, 1 unread, 2 read, 3 deleted. This and the next ask the chat's own table only.
    static int getReadStateBySequence(const QString& notUsed, const QString& chatId, const QString& sequence);
    static bool isMessageExistByMessageId(QString chatId, QString messageId, bool onlyReadOrDeleted);

    // These three skip deleted messages, and the last two those of the given ztime itself.
    static QString getLatestZtime(const QString& ownId, const QString& chatId);
    static QString getNextZtime(const QString& ownId, const QString& chatId, const QString& ztime);
    static bool bExistPreOrNextMessage(const QString& ownId, const QString& friendjid, const QString& ztime, bool after,
                                       int kind);

    // ---- Pages and lists (DBMessagePaging.cpp)

    /// The messages that are not deleted, in stored order: the legacy table, then chat by chat. Unless all are asked
    /// for, at most 1000 from the offset on.
    static QList<DBMessageSave> getAllMessages(int offset, bool all);
    /// The same for one chat.
    static QList<DBMessageSave> selectMessagesByJid(const QString& ownId, const QString& chatId, qint64 offset,
                                                    bool all);
    /// All of each chat in turn.
    static QVector<DBMessageSave> getMessagesByJids(const QString& notUsed, const QString& ownId,
                                                    const QStringList& chatIds);
    /// The days of the month "yyyy-MM" in the chat's own table and then those in the legacy table, so a day may be
    /// listed twice. Deleted messages count, here and in the next.
    static QStringList getDaysWithMessages(const QString& ownId, const QString& chatId, const QString& month, int kind);
    /// Ascending, unless the chat has no table of its own.
    static QStringList getLocalSequenceIds(const QString& ownId, const QString& chatId, qint64 from, qint64 to);

    // ---- Search (DBMessageSearch.cpp)
    //
    // A message that is not deleted matches when its sender is the keyword, or its true_content holds it, or its
    // extension1 holds it and it has an extension2. In what is held, A to Z match in either case and "_" matches any
    // character. Matches are ordered by time; of equal times, the one found later comes first.

    /// Alone of the four, it looks into extension1 without an extension2 too.
    static QList<DBMessageSave> searchAllMessages(const QString& keyword, const int& period);
    /// Among the messages whose message_flag is the range.
    static QList<DBMessageSave> searchAllMessagesByFlag(const QString& range, const QString& keyword,
                                                        const int& period);
    static QList<DBMessageSave> searchMessagesByJid(const QString& ownId, const QString& chatId, const QString& keyword,
                                                    const int& period);
    static QList<DBMessageSave> searchMessagesByJids(const QString& ownId, const QStringList& chatIds,
                                                     const QString& keyword, const int& period);

    // ---- Windows around a point (DBMessageWindows.cpp)
    //
    // Up to count messages that are not deleted, by ztime. The point is the ztime, which is left out, or when that is
    // empty the sequence number; messages without a number then always pass. The second table is asked only when the
    // first gives too few rows. A repeated messageid and a message of type 0 without content are dropped, so a window
    // may be short although there is more.

    /// After the point, from the legacy table first.
    static QMultiMap<QString, DBMessageSave> getEarliestMessageByJid(const QString& tableName, const QString& ownId,
                                                                     const QString& friendJid, qint64 sequenceId,
                                                                     int count, const QString& ztime, int kind);
    /// From the chat's own table first. With older it looks before the point, and includes a sequence point itself.
    static QMultiMap<QString, DBMessageSave> getLastMessageByJid(const QString& tableName, const QString& ownId,
                                                                 const QString& friendJid, qint64 sequenceId, int count,
                                                                 const QString& ztime, int kind, bool older);

    /// The newest message that has a ztime. Asks the legacy table only for a chat without a table.
    static DBMessageBrief getLastMessageBrief(const QString& ownId, const QString& chatId);
    /// The newest message that has a ztime and a lower sequence number.
    static DBMessageBrief getPreviousMessageBySequence(const QString& ownId, const QString& chatId,
                                                       const QString& sequenceId);
    static DBMessageBrief getPreviousMessageByZtime(const QString& ownId, const QString& chatId, const QString& ztime);
};
