#pragma once

#include "records/EmptyText.h"

#include <QList>
#include <QString>
#include <QStringList>

/// An attachment of a ding or duu message: a file, a picture or the voice clip.
struct MsgFileItem
{
    QString id = emptyText();
    QString name = emptyText();
    qint64 size = 0;
    int duration = 0;

    /// Reads "id", "n" and "sz". Answers false, and changes nothing, unless the text is such an object.
    bool fromJson(const QString& text);
    /// The same with "du" in place of "sz".
    bool fromAudioJson(const QString& text);
    QString toJson() const;
    QString toAudioJson() const;
};

/// One acknowledgement: who gave it, and the value that came with it.
struct MsgIdFlagItem
{
    QString id = emptyText();
    QString flag = emptyText();
};

/// How many ding or duu messages one person created.
struct CreaterCountData
{
    int total = 0;
    QString createrJid = emptyText();
};

/// What ding and duu messages, the notices that recipients acknowledge and reply to, have in common.
struct AckedMsgData
{
    /// The type of a message that carries a voice clip.
    static constexpr int kVoiceType = 1;

    QString sessionId = emptyText(); ///< The row's key.
    QString createrJid = emptyText();
    int type = 0;
    qint64 maxSeq = 0;
    qint64 readSeq = 0;
    QString msgContent = emptyText();
    QString createrNickName = emptyText();
    QString time = emptyText();
    QString updateTime = emptyText();
    bool isRecv = false;
    bool isMyAckFlag = false;
    QStringList ackUserIds; ///< Not stored: see setIdFlagListFromString.
    QStringList unAckUserIdList;
    QString newReplyTime = emptyText(); ///< The reply time as text; read, never written.
    /// The reply time that is written. A read record leaves it 0 and carries the time in newReplyTime.
    qint64 newReplyTimeValue = 0;
    MsgFileItem audio;
    QList<MsgFileItem> fileList;
    QList<MsgFileItem> picList;
    QList<MsgIdFlagItem> ackUserIdList;
    QStringList operatorIds;
    QString pcLink = emptyText();
    bool isAtMyFlag = false;
    bool category = false;
    bool replied = false;

    // Carried for the host; not stored.
    QString extraText1 = emptyText();
    QString extraText2 = emptyText();
    qint64 extraValue = 0;
    QList<qint64> extraSeqList;

    // The stored forms of the list columns. A reader skips what is malformed and does nothing for an empty text; a
    // writer never answers a null text.

    /// "id,name,size,duration"; the name may hold commas.
    void setAudioFromString(const QString& text);
    /// Empty unless the type is kVoiceType.
    QString audioToString() const;

    /// "id,name,size:id,name,size"; a name may hold commas and colons. Both readers append.
    void setFileListFromString(const QString& text);
    QString fileListToString() const;
    void setPicListFromString(const QString& text);
    QString picListToString() const;

    /// "id,flag;id,flag". Appends to ackUserIdList, and puts in front of ackUserIds the last id of each distinct flag,
    /// in descending text order of the flags.
    void setIdFlagListFromString(const QString& text);
    /// An empty flag is written as "0".
    QString idFlagListToString() const;

    /// "id,id". Replaces unAckUserIdList.
    void setStringListFromString(const QString& text);
    QString stringListToString() const;

    /// The record as a full update writes it back: with newReplyTimeValue, or when that is 0 with newReplyTime if that
    /// is a number, so that a record that was read keeps its reply time.
    template <typename Record>
    static Record keepingReplyTime(Record record)
    {
        bool isNumber = false;
        const qint64 readTime = record.newReplyTime.toLongLong(&isNumber);
        if (record.newReplyTimeValue == 0 && isNumber)
            record.newReplyTimeValue = readTime;
        return record;
    }
};
