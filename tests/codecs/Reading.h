#pragma once

#include "json/Document.h"
#include "support/Testing.h"

#include <QJsonDocument>

inline Json::Value parsed(const QString& text)
{
    return json::parse(text).value();
}

/// A new record that has read the text or the JSON value.
template <typename Record, typename Source>
Record decoded(const Source& source)
{
    Record record;
    record.fromJson(source);
    return record;
}

/// What a new record writes after it has read the text.
template <typename Record>
QString rewritten(const QString& text)
{
    return decoded<Record>(text).toJson();
}

/// One field of each item.
template <typename Items, typename Item, typename Value>
QList<Value> each(const Items& items, Value Item::*field)
{
    QList<Value> values;
    for (const Item& item : items)
        values.append(item.*field);
    return values;
}

/// Whether a reader that keeps strictly to JSON, with no comments and no infinities, takes the text.
inline bool isStrictJson(const QString& text)
{
    QJsonParseError error{};
    QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError;
}

/// The text with a line comment in place of each '@'. The comment ends in a blank, which once made the indented
/// writer leave out the line break after it.
inline QString commented(const QString& text)
{
    return QString(text).replace('@', " // note \n");
}

/// The same text without the comments.
inline QString uncommented(const QString& text)
{
    return QString(text).remove('@');
}
