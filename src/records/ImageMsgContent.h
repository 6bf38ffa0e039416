#pragma once

#include <QString>

/// A picture in a message, the sub-type 3.
struct ImageMsgContent
{
    /// The tp of an animated sticker.
    static constexpr qint64 kAnimatedSticker = 2;

    QString id;
    QString fid;
    qint64 sz = 0;
    qint64 w = 0;
    qint64 h = 0;
    qint64 tp = 0;
    QString pkid;

    /// False when the text is not JSON. An "sz" that is no integer is skipped; any other value of the wrong type throws
    /// Json::LogicError, and the fields before it stay assigned.
    bool fromJson(const QString& text);
    QString toJson() const;
};
