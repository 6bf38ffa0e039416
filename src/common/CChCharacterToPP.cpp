#include "common/CChCharacterToPP.h"

#include "common/Characters.h"
#include "common/PinyinTables.h"
#include "context/CommonFun.h"
#include "platform/Gbk.h"
#include "records/EmptyText.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kCodesPerZone = 100;
constexpr int kByteOffset = 0xA0; ///< What GB2312 adds to a zone or a position to make its byte.
constexpr char kUnknown[] = "?";

/// What one character adds to the pinyin, in lower case. None for a NUL and for what GBK cannot encode.
std::optional<QString> spell(QChar character)
{
    if (isAscii(character) && !character.isNull())
        return QString(character.toLower());

    const QByteArray bytes = gbk::encode(character);
    if (bytes.isEmpty() || character.isNull())
        return std::nullopt;

    const int zone = uchar(bytes.front()) - kByteOffset;
    const int position = uchar(bytes.back()) - kByteOffset;
    if (zone < 1 || position < 1)
        return QString();
    return QString::fromStdString(CChCharacterToPP::codeToPinyin(zone * kCodesPerZone + position)).toLower();
}

} // namespace

CChCharacterToPP* CChCharacterToPP::getInstance()
{
    static auto* const instance = new CChCharacterToPP;
    return instance;
}

QString CChCharacterToPP::getFullPinyin(const QString& text, bool firstCharacterOnly) const
{
    QString result;
    for (const QChar character : firstCharacterOnly ? text.left(1) : text) {
        const std::optional<QString> piece = spell(character);
        if (!piece)
            break;
        result += *piece;
    }
    return orEmpty(result);
}

QString CChCharacterToPP::getInitials(const QString& text) const
{
    QString result;
    for (const QChar character : text)
        result += spell(character).value_or(QString()).left(1);
    return orEmpty(result);
}

std::string CChCharacterToPP::codeToPinyin(int code)
{
    using namespace pinyin;

    const int zone = code / kCodesPerZone;
    const int position = code % kCodesPerZone;
    if (zone >= kSecondLevelZone && zone <= kLastZone && position >= 1 && position <= kPositionsPerZone)
        return kSecondLevel[(zone - kSecondLevelZone) * kPositionsPerZone + position - 1];

    const auto run =
        std::partition_point(kFirstLevel.begin(), kFirstLevel.end(), [code](const Run& r) { return r.last < code; });
    return run != kFirstLevel.end() && run->first <= code ? run->syllable : kUnknown;
}

QString CommonFun::getPinyinInitials(const QString& text)
{
    if (text.isEmpty())
        return text;

    QString result = emptyText();
    for (const QChar character : text) {
        if (isAsciiLetter(character) || isAsciiDigit(character))
            result += character.toUpper();
        else if (isIdeograph(character))
            result += QLatin1Char(pinyin::kInitials[character.unicode() - kFirstIdeograph]);
    }
    return result;
}
