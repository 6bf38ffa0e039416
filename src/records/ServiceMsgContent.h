#pragma once

#include "records/ImageMsgContent.h"

#include <QList>
#include <QString>

/// An article of a service account's message.
struct ServiceArticleItem
{
    QString t;
    QString c;
    QString img;
    QString hlk;
    QString plk;
    QString mlk;
    qint64 w = 0;
    qint64 h = 0;
};

/// The body of a service account's message. The fields are named for their JSON keys; tp tells which of them count.
struct ServiceMsgContent
{
    QString sc; ///< The service account's code.
    QString t;  ///< The title.
    QString tp; ///< The kind of body.
    QString c;  ///< The text.
    QString img;
    QString lb;
    QString hlk; ///< The main link.
    QString plk; ///< The link for the desktop client.
    QString mlk; ///< The link for the mobile client.
    QString reqId;
    qint64 w = 0;
    qint64 h = 0;
    int srvType = 0; ///< 0 means that there is no business part.
    QString businessCode;
    int status = 0;
    bool fd = false;
    bool se = false;
    QString at;

    // Kind "3": a file.
    QString fn;
    QString obj;
    int du = 0;

    // Kind "11".
    QString rId;
    QString ak;
    QString s;
    QString r;

    QList<ServiceArticleItem> items; ///< Kind "2": the further articles.
    QList<ImageMsgContent> imgs;     ///< Kind "7": the pictures.
    QString imgDir;

    // Kinds "20" to "37", the virtual-team notices: the member concerned, the team, and who created or invited.
    QString uid;
    QString nn;
    QString cc;
    QString cn;
    QString vti;
    QString vtn;
    QString cuid;
    QString cec;
    QString cr;
    QString ccc;
    QString ccn;
    int au = 0;
};
