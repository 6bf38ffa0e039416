#include "common/HtmlTags.h"
#include "context/CommonFun.h"

#include <QSet>
#include <QTextDocument>

namespace {

constexpr int kMostTagsParsed = 1000;
const QLatin1String kParagraph("<p>");

/// A document that opens no file, whatever style sheet the HTML links to.
class SealedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

/// Whether the HTML could keep Qt's parser busy for minutes: it is quadratic in nesting and makes every spanned cell.
bool isCostly(const QString& html)
{
    return html.count('<') > kMostTagsParsed || html.contains("colspan", Qt::CaseInsensitive) ||
           html.contains("rowspan", Qt::CaseInsensitive);
}

/// The same text and line breaks, in markup that does not nest.
QString flattened(const QString& html)
{
    static const auto& blocks = *new QSet<QString>{"blockquote", "dd", "div", "dt", "h1",  "h2", "h3", "h4", "h5",
                                                   "h6",         "hr", "li",  "p",  "pre", "td", "th", "tr"};
    static const auto& unseen = *new QSet<QString>{"script", "style", "title"};

    QString flat;
    int runStart = 0;
    bool isSeen = true;
    const auto copyRun = [&](int end) {
        if (isSeen)
            flat += CommonFun::escapeLessThan(html.mid(runStart, end - runStart));
    };
    for (const html::Tag& tag : html::tags(html)) {
        copyRun(tag.start);
        runStart = tag.end();
        const QString name = tag.name().toString().toLower();
        if (blocks.contains(name))
            flat += kParagraph;
        else if (name == "br")
            flat += "<br>";
        else if (name == "img")
            flat += QChar::ObjectReplacementCharacter;
        else if (unseen.contains(name))
            isSeen = !tag.isOpening();
    }
    copyRun(html.size());

    // A block that has ended begins no line unless something follows it.
    while (!flat.isEmpty() && (flat.back().isSpace() || flat.endsWith(kParagraph)))
        flat.chop(flat.back().isSpace() ? 1 : kParagraph.size());
    return flat;
}

} // namespace

void CommonFun::htmlToPlainText(QString& text)
{
    spacesToNbsp(text);
    SealedDocument document;
    document.setHtml(isCostly(text) ? flattened(text) : text);
    text = document.toPlainText();
}
