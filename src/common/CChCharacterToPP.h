#pragma once

#include <QString>

#include <string>

/// Turns Chinese text into pinyin, for searching and sorting names. Any thread may use it.
///
/// A character has one reading, without a tone, and ü is written as u. ASCII is copied, a symbol of GB2312 (such as a
/// full-width comma) gives "?", and a character that only GBK has gives nothing.
class CChCharacterToPP
{
public:
    static CChCharacterToPP* getInstance();
    virtual ~CChCharacterToPP() = default;

    /// The syllables in lower case, run together. Ends at the first character that GBK cannot encode.
    QString getFullPinyin(const QString& text, bool firstCharacterOnly = false) const;

    /// The first letter of each syllable, in lower case. Skips a character that GBK cannot encode.
    QString getInitials(const QString& text) const;

    /// The upper-case syllable of a GB2312 code (zone * 100 + position), or "?".
    static std::string codeToPinyin(int code);
};
