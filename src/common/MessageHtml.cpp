#include "common/HtmlTags.h"
#include "common/TextRewriter.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/UserConfig.h"
#include "records/ThemeData.h"

#include <QDir>
#include <QDomElement>

#include <algorithm>

namespace {

const QLatin1String kLinkStyle(R"(style="color: @UINT_COLOR@;" class="UNITECLASS")");
const QLatin1String kBuiltInLinkColor("#34BB9C");
const QLatin1String kMentionSpan("<span style='color:%1'>%2</span>");
const QLatin1String kFileScheme("file:///");

QString linkStyle()
{
    const GlobalData* context = CommonFun::getGlobalData();
    const ThemeData theme = context ? context->getTheme() : ThemeData();
    const bool isBuiltIn = theme.themeName == "ThemeGreen" || theme.themeName == "ThemeGrey";
    return QString(kLinkStyle).replace("@UINT_COLOR@", isBuiltIn ? kBuiltInLinkColor : theme.mainColor);
}

/// The names of the elements that are open, the outermost first.
using Path = std::vector<QStringView>;

bool isBelowBody(const Path& path, size_t levels)
{
    return path.size() == 2 + levels && path[0] == u"html" && path[1] == u"body";
}

/// Applies spacesToNbsp to the text that begins each span of the body's elements, from its first paragraph on. Stops
/// at a tag that closes another element than the open one.
QString withVisibleBlanksInSpans(const QString& document)
{
    TextRewriter rewriter(document);
    const std::vector<html::Tag> tags = html::tags(document);
    Path path;
    bool hasMetParagraph = false;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        if (tag->isClosing()) {
            if (path.empty() || path.back() != tag->name())
                break;
            path.pop_back();
        } else if (tag->isOpening()) {
            path.push_back(tag->name());
            hasMetParagraph |= isBelowBody(path, 1) && path.back() == u"p";
            if (hasMetParagraph && isBelowBody(path, 2) && path.back() == u"span" && tag + 1 != tags.end()) {
                const int length = tag[1].start - tag->end();
                QString text = document.mid(tag->end(), length);
                CommonFun::spacesToNbsp(text);
                rewriter.replace(tag->end(), length, text);
            }
        }
    }
    return rewriter.finish();
}

/// From the first "<p" to the last "</p>"; the whole document when it has no such part.
QString paragraphsOf(const QString& document)
{
    const std::vector<html::Tag> tags = html::tags(document);
    const auto first = std::find_if(tags.begin(), tags.end(), [](auto& tag) { return tag.text.startsWith(u"<p"); });
    const auto last = std::find_if(tags.rbegin(), tags.rend(), [](auto& tag) { return tag.text == u"</p>"; });
    if (first == tags.end() || last == tags.rend() || last->start < first->start)
        return document;
    return document.mid(first->start, last->end() - first->start);
}

QString localPath(const QString& source)
{
    if (source.startsWith(kFileScheme))
        return source.mid(kFileScheme.size());
    if (!source.startsWith("../"))
        return source;
    const UserConfig* account = CommonFun::getUserContext();
    return (account ? account->absoluteBaseFolder() : QDir::currentPath()) + source.mid(source.indexOf('/'));
}

bool isPlaceholder(const QString& path)
{
    return path.contains("failed.png") || path.contains("downagain.png");
}

} // namespace

QString CommonFun::applyThemeToHtml(QString html, bool isPlainText)
{
    if (isPlainText)
        spacesToNbsp(html);
    else
        html = paragraphsOf(withVisibleBlanksInSpans(html));
    linkifyUrls(html, linkStyle());
    return html;
}

QString CommonFun::colorMentions(const QString& html)
{
    // No part of the pattern gives back what it has taken or reads past the next "<", so the search is linear.
    static const auto& mention = *new QRegularExpression(
        R"(<a\shref='metion://urllink//[^<>']*+'(?>[^<>]*?style=')[^<>]++(?<=')>(@[^<]*+)</a>)");

    const UserConfig* account = getUserContext();
    if (!account)
        return {};
    return replaceMatches(html, mention, [color = account->chatTextColor.name()](const QRegularExpressionMatch& match) {
        return kMentionSpan.arg(color, match.captured(1));
    });
}

QStringList CommonFun::collectImagePaths(const QString& html, bool includeEmoticons)
{
    QStringList paths;
    html::forEachBodyImage(html, {"src", "type", "style"}, [&](const QDomElement& image) {
        const QString source = image.attribute("src");
        const QString path = localPath(source);
        if (!source.isEmpty() && !isPlaceholder(path) && (includeEmoticons || !path.contains("Emotion")))
            paths.append(path);
    });
    return paths;
}
