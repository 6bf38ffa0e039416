#include "common/TextRewriter.h"
#include "context/CommonFun.h"

#include <QTextDocumentFragment>

QString CommonFun::escapeLessThan(const QString& text)
{
    return replaceEach(text, {{"<", "&lt;"}});
}

QString CommonFun::escapeAngleBrackets(const QString& text)
{
    return replaceEach(text, {{"<", "&lt;"}, {">", "&gt;"}, {"&quot;", "\""}});
}

QString CommonFun::unescapeHtmlEntities(const QString& text)
{
    return replaceEach(text, {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}});
}

QString CommonFun::escapeIfMarkup(const QString& text)
{
    // Qt's parser takes every "<" for markup, so no tag needs to reach it.
    const bool isMarkup = text.contains('<') ||
                          QTextDocumentFragment::fromHtml(text).toPlainText().remove(' ') != QString(text).remove(' ');
    return isMarkup ? text.toHtmlEscaped() : text;
}

void CommonFun::lineFeedsToBr(QString& text)
{
    text = replaceEach(text, {{"\n", "<br/>"}});
}

void CommonFun::wrapLinesInParagraphs(QString& text)
{
    QString paragraphs;
    for (const QString& line : text.split('\n'))
        paragraphs += "<p>" + (line.isEmpty() ? QStringLiteral("<br/>") : line) + "</p>\n";
    text = paragraphs;
}
