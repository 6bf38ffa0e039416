#pragma once

#include <QVariant>

#include <type_traits>

namespace sql {

/// What a C++ value is bound as. A null text is bound as '', like an empty one, unless it comes through nullable().
QVariant bound(const QString& text);
/// The text that bound() binds: never null, and well formed.
QString boundText(const QString& text);

inline QVariant bound(const char* text)
{
    return bound(QString(text));
}

inline QVariant bound(const QVariant& value)
{
    return value;
}

/// Numbers and enumerations are bound as integers, flags as 1 and 0.
template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> || std::is_enum_v<Number>>>
QVariant bound(Number number)
{
    return static_cast<qint64>(number);
}

/// Binds a null text as NULL.
QVariant nullable(const QString& text);

/// Several arguments in one: a statement binds each in turn.
template <typename... Arguments>
QVariantList arguments(const Arguments&... values)
{
    return {bound(values)...};
}

/// One text for that many placeholders.
QVariantList repeated(const QString& text, int times);

/// The text with U+FFFD for each lone surrogate. SQLite joins such a half with whatever follows it, which in a
/// statement may be the closing quote.
QString wellFormed(const QString& text);

} // namespace sql
