#pragma once

#include "records/EmptyText.h"

#include <QString>
#include <QStringList>

// Lists that are stored as one text. No separator is ever escaped.

/// The pieces of the text, empty ones included. The empty text is the empty list.
inline QStringList splitList(const QString& text, QChar separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

/// The pieces as one text, which is never null.
inline QString joinList(const QStringList& pieces, QChar separator)
{
    return orEmpty(pieces.join(separator));
}

/// The same for items that toText turns into pieces.
template <typename Items, typename ToText>
QString joinList(const Items& items, QChar separator, ToText toText)
{
    QStringList pieces;
    pieces.reserve(items.size());
    for (const auto& item : items)
        pieces.append(toText(item));
    return joinList(pieces, separator);
}
