#pragma once

#include <QString>

/// The operations that the ding and the duu store share. Tables names the file and the two tables.
///
/// A message's replies have their own session, whose id is the message's key. An update of a message that is not
/// stored changes nothing; none of these logs.
template <typename Tables>
class AckedMsgStore
{
public:
    /// The number of the latest reply. A message has unread replies while it is above the one that was read.
    static void updateReplyCountSeq(qint64 nMaxSeq, const QString& strSessionId);
    static void updateReadSeq(qint64 nReadSeq, const QString& strSessionId);
    /// Takes the UNacknowledged list first. Stores both texts as they are, and marks the message as acknowledged by
    /// the signed-in user unless they are among the unacknowledged.
    static void updateConfirm(const QString& unAckJidList, const QString& ackJidList, const QString& strSessionId);
    /// Stored inverted: a mention that has been read clears isAtMyFlag.
    static void updateAtReply(bool bReaded, const QString& strSessionId);
    static void updateRplyed(bool bReplyed, const QString& strSessionId);
    static void updateCategory(bool bCategory, const QString& strSessionId);

    /// The two lists as they are stored. False, with both texts untouched, for a message that is not stored.
    static bool getAckUserIdList(QString& ackJidList, QString& unAckJidList, const QString& strSessionId);
    /// Where an attachment was downloaded to; empty when it was not.
    static QString getFilePath(const QString& strFileId);

protected:
    static bool insertFile(const QString& fileId, const QString& filePath);
    static bool deleteFile(const QString& fileId);
};
