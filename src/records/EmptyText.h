#pragma once

#include <QString>

/// A text that is empty but not null. The difference reaches the files: a null text is bound as NULL, this one as ''.
inline QString emptyText()
{
    return QStringLiteral("");
}

/// The text itself, or emptyText() in place of a null one.
inline QString orEmpty(const QString& text)
{
    return text.isNull() ? emptyText() : text;
}
