/*
 * Turns emoticon codes in message text into image tags, and turns editor tags or text-map keys
 * back into plain text. Both ways to HTML go through CodeWalk, which steps forward over the text,
 * passes over codes that may not become images and builds the replacement for the others. The
 * whole-text functions record replacements at positions of the unchanged input in a TextRewriter,
 * so inserted text is not searched again. No state outlives a call: the maps are read from the
 * runtime context each time.
 */
#include "common/EmoCommon.h"

#include "common/HtmlTags.h"
#include "common/KeyFinder.h"
#include "common/TextRewriter.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"

#include <QFileInfo>
#include <QSet>

namespace {

using Map = QMap<QString, QString>;

const QLatin1String kCodeStart("/:");
const QLatin1String kSourceOpening(R"(<img src=")");
// The closing quote of the source is missing here because each of the attribute strings below
// starts with it.
const QLatin1String kNewTag(R"(<img src = "%1/>)");

// What follows the image's URL. The two functions belong to the chat page.
const QLatin1String kSized(R"(" width="%1px" height="%1px" onload="javascript:resizeImg(this);")");
const QLatin1String kUnsized(R"(" onload="javascript:resizeImg(this);")");
const QLatin1String kFitted(R"(" width="%1px" height="%1px" onload="javascript:ImgInit(this);")");

constexpr int kSmallSize = 24;
constexpr int kStandardSize = 40;
constexpr int kEmojiSize = 49;
constexpr int kStickerSize = 120;

Map emoticonMap()
{
    const GlobalData* context = CommonFun::getGlobalData();
    return context ? context->getEmoticonMap() : Map();
}

KeyFinder codeFinder(const Map& emoticons)
{
    return {emoticons.keys(), KeyFinder::Prefer::Longest};
}

// An explicit size wins, then the folder decides. Without useSize, a "tqim_" picture is 24 pixels
// wide for size 24 but 40 for size 30, while an image outside /Resources/Emotion/ gets no width or
// height.
QString attributesFor(const QString& url, bool useSize, qint64 size)
{
    if (useSize && size != 0)
        return QString(kSized).arg(size);
    if (!url.contains("/Resources/Emotion/"))
        return kUnsized;
    if (url.contains("Resources/Emotion/tqim_") || url.contains("Resources/Emotion/roundemoji/"))
        return QString(kFitted).arg(size == kSmallSize ? kSmallSize : kStandardSize);
    return QString(kFitted).arg(url.contains("Resources/Emotion/emoji/") ? kEmojiSize : kStickerSize);
}

/// Walks through a text from code to code.
class CodeWalk
{
public:
    CodeWalk(const QString& text, int from)
        : m_text(text), m_tags(html::tags(m_text)), m_lastCodeStart(text.lastIndexOf(kCodeStart)), m_position(from)
    {
    }

    /// The next code that an image can take the place of.
    std::optional<KeyFinder::Match> next()
    {
        // The last "/:" bounds the search. Without one its position is -1, so the loop never
        // starts.
        while (m_position <= m_lastCodeStart) {
            const std::optional<KeyFinder::Match> code = m_finder.find(m_text, m_position);
            if (!code)
                break;
            // Moving on before the check lets the walk pass a code it rejects, such as one in an
            // alt attribute, and lets the next call resume behind a code it returns.
            m_position = code->end();
            const html::Tag* tag = tagAround(code->position);
            if (!tag || (tag->text.startsWith(kSourceOpening) && code->position == tag->start + kSourceOpening.size()))
                return code;
        }
        return std::nullopt;
    }

    // Inside a tag only the source and attributes are written, since the tag is already there.
    // Elsewhere a whole tag is built around them.
    QString imageFor(const KeyFinder::Match& code, bool useSize, qint64 size)
    {
        const QString url = CommonFun::toFileUrl(QFileInfo(m_emoticons.value(code.key)).absoluteFilePath());
        const QString source = url + attributesFor(url, useSize, size);
        return tagAround(code.position) ? source : kNewTag.arg(source);
    }

private:
    /// The positions asked for must not descend.
    const html::Tag* tagAround(int position)
    {
        // Tags ending at or before the position are dropped for good, which keeps the walk linear.
        // Asking twice for one position is fine, as next() and then imageFor() do.
        while (m_tag != m_tags.end() && m_tag->end() <= position)
            ++m_tag;
        return m_tag != m_tags.end() && m_tag->start < position ? &*m_tag : nullptr;
    }

    // The order of these members matters: the finder is built from the map, the tags from m_text,
    // and m_tag points into m_tags. A walk must therefore stay where it was made, because a copy's
    // m_tag would still point into the first one's tags.
    const Map m_emoticons = emoticonMap();
    const KeyFinder m_finder = codeFinder(m_emoticons);
    const QString m_text;
    const std::vector<html::Tag> m_tags;
    std::vector<html::Tag>::const_iterator m_tag = m_tags.begin();
    const int m_lastCodeStart;
    int m_position;
};

} // namespace

QString EmoCommon::getEmotionName(const QString& code)
{
    return emoticonMap().value(code);
}

QString EmoCommon::getEmotionCode(const QString& imageFile)
{
    // QMap::key() searches the values one by one in key order, so the cost grows with the map.
    return emoticonMap().key(imageFile);
}

bool EmoCommon::containsEmotionCode(const QString& text)
{
    // Tags are not considered here, so true may also come from a code that textToHtmlSized()
    // leaves alone.
    return codeFinder(emoticonMap()).find(text).has_value();
}

QString EmoCommon::textToHtmlSized(const QString& text, bool useSize, qint64 size)
{
    if (!text.contains(kCodeStart))
        return text;

    TextRewriter rewriter(text);
    CodeWalk walk(text, 0);
    while (const std::optional<KeyFinder::Match> code = walk.next())
        rewriter.replace(code->position, code->key.size(), walk.imageFor(*code, useSize, size));
    return rewriter.finish();
}

// With "/:x" as a code, html "a" and rest "b/:xc" become "ab" plus the image tag, and "c". The
// walk starts at the end of the old html, so codes already handled are not met again.
void EmoCommon::replaceEmotionCodes(QString& rest, int& index, QString& html, bool useSize, qint64 size)
{
    // The rest may begin inside a tag that the HTML has opened.
    const QString text = html + rest;
    CodeWalk walk(text, html.size());
    const std::optional<KeyFinder::Match> code = walk.next();
    if (!code) {
        index = -1;
        html = text;
        return;
    }
    index = code->index;
    html = text.left(code->position) + walk.imageFor(*code, useSize, size);
    rest = text.mid(code->end());
}

QString EmoCommon::imageTagsToCodes(const QString& html)
{
    const KeyFinder finder = codeFinder(emoticonMap());
    TextRewriter rewriter(html);
    QSet<QString> knownTags;
    bool hasMetBareCode = false;
    for (auto code = finder.find(html); code; code = finder.find(html, code->end())) {
        const QString tight = kSourceOpening + code->key + "\"/>";
        const QString spaced = kSourceOpening + code->key + "\" />";
        const int start = code->position - kSourceOpening.size();
        // The start is negative when a code stands fewer than ten characters into the text, where
        // the opening cannot fit before it.
        const auto standsIn = [&](const QString& tag) { return start >= 0 && html.midRef(start).startsWith(tag); };
        const QString tag = standsIn(tight) ? tight : standsIn(spaced) ? spaced : QString();

        // The set grows until the first bare code and is then frozen. In <img src="A"/>A<img
        // src="B"/> the first tag becomes A, the bare A freezes the set, and the tag of B stays.
        if (!hasMetBareCode) {
            knownTags.insert(tight);
            if (tag != tight)
                knownTags.insert(spaced);
            hasMetBareCode = tag.isEmpty();
        }
        // For a bare code the tag is empty, and the set never holds an empty string, so nothing is
        // replaced.
        if (knownTags.contains(tag))
            rewriter.replace(start, tag.size(), code->key);
    }
    return rewriter.finish();
}

QString EmoCommon::htmlToText(const QString& text)
{
    const GlobalData* context = CommonFun::getGlobalData();
    const Map names = context ? context->getEmoticonTextMap() : Map();
    const KeyFinder finder(names.keys(), KeyFinder::Prefer::Shortest);

    TextRewriter rewriter(text);
    for (auto found = finder.find(text); found; found = finder.find(text, found->end()))
        rewriter.replace(found->position, found->key.size(), '[' + names.value(found->key) + ']');
    return rewriter.finish();
}
