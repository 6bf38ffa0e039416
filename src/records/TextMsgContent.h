#pragma once

#include "records/ImageMsgContent.h"

#include <QList>
#include <QString>
#include <QStringList>

// The readers answer false, and change nothing, when the text is not JSON. A value of the wrong type throws
// Json::LogicError, and what was read before it stays.

/// A text in its sender's font. The parts of the font are written only when they are not empty.
struct StyledText
{
    QString t;  ///< The text.
    QString ff; ///< The font's family.
    QString fs; ///< Its size.
    QString cl; ///< Its colour.
    QString fw; ///< Its weight.
    QString st; ///< Its style.
    QString td; ///< Its decoration.
};

/// A typed message, the sub-type 2.
struct TextMsgContent : StyledText
{
    bool fromJson(const QString& text);
    QString toJson() const;
};

/// A text with pictures in it, the sub-type 4.
struct RichTextMsgContent : StyledText
{
    /// Stands in t for a picture: the n-th placeholder for the n-th of images.
    static constexpr char kImagePlaceholder[] = "{@img}";

    QList<ImageMsgContent> images;

    /// Carried for the host.
    struct Host
    {
        QStringList list;
    } host;

    /// Appends to images.
    bool fromJson(const QString& text);
    /// Without pictures, "img" is written as null.
    QString toJson() const;
};
