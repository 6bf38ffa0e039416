#pragma once

#include "json/Document.h"
#include "support/Testing.h"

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
