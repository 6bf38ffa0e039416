#pragma once

#include <QList>
#include <QString>

#include <array>

/// A text on a template card.
struct TemplateCardText
{
    QString text;
    QString color;
    bool bold = false;
    int size = 0; ///< Written, never read.
};

/// A picture on a template card.
struct TemplateCardImage
{
    QString id;
    qint16 style = 0;

    /// Carried for the host.
    struct Host
    {
        std::array<qint64, 2> numbers{};
        QString text;
    } host;
};

/// A row of a template card; tp tells which of the fields count.
struct TemplateCardItem
{
    QString tp;

    // "text"
    TemplateCardText text;

    // "button"
    QString buttonText;
    QString buttonUri;

    // "image"
    TemplateCardImage image;

    // "mixed"
    TemplateCardImage l_img;
    TemplateCardImage r_img;
    TemplateCardText c_text;

    // "time"
    QString ts;
    QString remarks;

    // "file"
    QString fileId;
    QString fileName;
    QString fileSize;
    QString docId;
};

/// A message laid out as a small form: a coloured head with a link, and rows.
struct TemplateCardContent
{
    QString title;
    QString bg_color;
    QString uri;
    QString pc;
    QString mobile;
    QList<TemplateCardItem> body;

    /// Appends to body; false when the text is not JSON. A value of the wrong type throws Json::LogicError, and what
    /// was read before it stays.
    bool fromJson(const QString& text);
    /// A row of an unknown type is written as null, and so is a body without rows.
    QString toJson() const;
};
