#include "common/HtmlTags.h"
#include "common/TextRewriter.h"
#include "context/CommonFun.h"

namespace {

const QLatin1String kDoubleBlank("  ");
const QLatin1String kDoubleNbsp("&nbsp;&nbsp;");
const QLatin1String kLink("<a onfocus='this.blur()' href='web://urllink//%1' %2>%1</a>");

/// An address may hold "&" and ";", but in escaped text it ends before a character entity, such as the "&gt;" of an
/// address written between angle brackets. Only "&amp;" stays inside, as the "&" of a query.
const QRegularExpression& addressPattern()
{
    static const auto& pattern = *new QRegularExpression(
        R"((?:https?://|ftp://|www\.)[\w\p{M}]+)"
        R"([.a-z0-9/:?%=\-_+#;,]*(?:&(?:amp;|(?!(?:[a-z][a-z0-9]*|#[0-9]+|#x[0-9a-f]+);))[.a-z0-9/:?%=\-_+#;,]*)*)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

void CommonFun::spacesToNbsp(QString& text)
{
    text = replaceEach(text, {{kDoubleBlank, kDoubleNbsp}});
}

void CommonFun::linkifyUrls(QString& text, const QString& style)
{
    bool linked = false;
    const auto makeLink = [&](const QRegularExpressionMatch& address) {
        linked = true;
        return kLink.arg(address.captured(), style);
    };

    TextRewriter rewriter(text);
    bool insideLink = false;
    const auto rewriteRun = [&](int start, int end) {
        // An address may hold "&" and ";", so it would run on into the entities.
        QString run = replaceEach(text.mid(start, end - start), {{kDoubleNbsp, kDoubleBlank}});
        if (!insideLink)
            run = replaceMatches(run, addressPattern(), makeLink);
        spacesToNbsp(run);
        rewriter.replace(start, end - start, run);
    };

    int runStart = 0;
    for (const html::Tag& tag : html::tags(text)) {
        rewriteRun(runStart, tag.start);
        runStart = tag.end();
        if (tag.isNamed(u"a"))
            insideLink = tag.isOpening();
    }
    rewriteRun(runStart, text.size());

    if (linked)
        text = rewriter.finish();
}
