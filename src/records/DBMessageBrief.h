#pragma once

#include <QString>

/// A message as the columns of its row hold it, where DBMessageSave spreads some of them over fields by type.
struct DBMessageBrief
{
    QString id;
    QString jid;
    QString uniqueJid;
    QString sender;
    QString time;
    QString content;
    QString trueContent;
    QString messageFlag;
    QString titleColor;
    int messageType = 0;
    QString extension1;
    QString extension2;
    QString extension3;
    QString videoRotate;
    QString messageid;
    QString receivetime;
    int readed = 0;
    QString senderJid;
    QString ztime;
    QString msgStatus;
    QString burnFlag;
    QString atlist;
    QString sequenceId;
    bool isSecurity = false;
};
