/*
 * Converts emoji between shortcuts, code points and names. Decoding puts characters in place of
 * "/:ej...:" shortcuts, while replaceEmojiCodePoints() puts names in place of characters, for
 * certain message types only.
 */
#include "common/Characters.h"
#include "common/TextRewriter.h"
#include "context/CommonFun.h"
#include "records/MessageData.h"

#include <algorithm>

namespace {

constexpr int kMessageTypesWithText[] = {1, 2, 4, 36};

constexpr uint kFirstSymbol = 0x2100;
constexpr uint kLastSymbol = 0x27FF;
constexpr uint kBlackSmilingFace = 0x263B;
constexpr uint kFirstPictograph = 0x1D000;

bool mayBeEmoji(uint codePoint)
{
    // A cheap range check that spares ordinary characters the name lookup. U+263B is left out, so
    // it stays in the text even if it has a name.
    return codePoint >= kFirstPictograph ||
           (codePoint >= kFirstSymbol && codePoint <= kLastSymbol && codePoint != kBlackSmilingFace);
}

uint codePointOf(QStringView character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
}

} // namespace

void CommonFun::decodeEmojiShortcuts(QString& text)
{
    static const auto& shortcut = *new QRegularExpression("/:ej[a-zA-Z0-9]+:");
    text = replaceMatches(text, shortcut, [](const QRegularExpressionMatch& match) {
        const uint codePoint = getEmojiCodePoint(match.captured());
        // An unknown shortcut is put back unchanged.
        return codePoint != 0 ? QString::fromUcs4(&codePoint, 1) : match.captured();
    });
}

bool CommonFun::replaceEmojiCodePoints(MessageData& message)
{
    if (std::count(std::begin(kMessageTypesWithText), std::end(kMessageTypesWithText), message.messageType) == 0)
        return false;

    TextRewriter rewriter(message.messageText);
    for (int i = 0; i < message.messageText.size();) {
        const QStringView character = characterAt(message.messageText, i);
        const uint codePoint = codePointOf(character);
        if (mayBeEmoji(codePoint) && hasIntKeyName(codePoint))
            rewriter.replace(i, character.size(), getIntKeyName(codePoint));
        // Steps by one or two units, so a surrogate pair is never split.
        i += character.size();
    }
    message.messageText = rewriter.finish();
    return rewriter.hasReplaced();
}

// Meaningful only above 0xFFFF: 0x1F600 gives 0xD83D and 0xDE00.
void CommonFun::toSurrogatePair(int codePoint, quint16& high, quint16& low)
{
    high = QChar::highSurrogate(codePoint);
    low = QChar::lowSurrogate(codePoint);
}
