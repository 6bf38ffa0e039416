#include "common/TextRewriter.h"

#include "common/Characters.h"

namespace {

/// The text with U+FFFD in place of each lone surrogate, one of which keeps a pattern from matching anywhere.
QString wellFormed(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (characterAt(text, i).size() == 2)
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

void TextRewriter::replace(int start, int length, const QString& replacement)
{
    m_head += m_source.midRef(m_copied, start - m_copied);
    m_head += replacement;
    m_copied = start + length;
}

QString TextRewriter::finish()
{
    return hasReplaced() ? m_head.append(m_source.midRef(m_copied)) : m_source;
}

QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    TextRewriter rewriter(text);
    for (auto matches = pattern.globalMatch(wellFormed(text)); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        rewriter.replace(match.capturedStart(), match.capturedLength(), replacement(match));
    }
    return rewriter.finish();
}

QString replaceEach(QString text, std::initializer_list<Replacement> replacements)
{
    for (const auto& [before, after] : replacements) {
        TextRewriter rewriter(text);
        for (int i = 0; (i = text.indexOf(before, i)) >= 0; i += before.size())
            rewriter.replace(i, before.size(), after);
        text = rewriter.finish();
    }
    return text;
}
