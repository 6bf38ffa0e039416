#pragma once

#include <QString>

// The kinds of content that are no more than a list of keys. Each field is named for its JSON key.

/// A contact card.
struct CardMsgContent
{
    QString uid;
    QString n;
    QString t;
    QString vid;
    bool sm = false;
};

/// A reference to a file.
struct FileRefMsgContent
{
    QString id;
    QString n;
    QString did;
    qint64 sz = 0;
    QString mt;
};
