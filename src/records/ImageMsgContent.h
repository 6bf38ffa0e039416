#pragma once

#include <QString>

/// A picture in a message.
struct ImageMsgContent
{
    QString id;
    QString fid;
    qint64 sz = 0;
    qint64 w = 0;
    qint64 h = 0;
    qint64 tp = 0; ///< 2 marks an animated sticker.
    QString pkid;
};
