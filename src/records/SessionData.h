#pragma once

#include "records/EmptyText.h"
#include "records/SeqRange.h"

#include <QList>
#include <QString>

/// What has been read, deleted and recalled in one session: a row of message_session.
struct SessionData
{
    QString sessionId = emptyText();
    QList<SeqRange> localDelete;
    QList<SeqRange> serverDelete;
    QList<SeqRange> localRead;
    QList<SeqRange> serverRead;
    QList<SeqRange> localReadStatus;
    QList<SeqRange> serverReadStatus;
    qint64 archSeq = 0;
    qint64 startSeq = 0;
    qint64 endSeq = 0;
    qint64 maxSeq = 0;
    QString atList = emptyText();
    QList<SeqRange> recall;
    QString noticeid = emptyText();
    bool noticestatus = false;
    bool auxFlag = false; ///< Carried for the host; not stored.
};

/// The settings of one session: a row of sessionsetting.
struct SessionSettingData
{
    QString sessionJid = emptyText();
    bool isTop = false;
    bool isNotHint = false; ///< Do not disturb.
};
