#pragma once

#include <QChar>
#include <QStringView>

// The classes of character that the text helpers tell apart.

constexpr char16_t kFirstIdeograph = 0x4E00;
constexpr char16_t kLastIdeograph = 0x9FA5;

constexpr bool isIdeograph(QChar c)
{
    return c.unicode() >= kFirstIdeograph && c.unicode() <= kLastIdeograph;
}

constexpr bool isAscii(QChar c)
{
    return c.unicode() < 0x80;
}

constexpr bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

/// The character that begins at the position: a surrogate pair, or else one code unit.
inline QStringView characterAt(QStringView text, int position)
{
    const bool isPair =
        text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate();
    return text.mid(position, isPair ? 2 : 1);
}
