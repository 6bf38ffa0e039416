#include "common/HtmlTags.h"

#include "common/Characters.h"

#include <QDomDocument>

#include <algorithm>

namespace {

constexpr int kNamedAttributesOfAnImage = 3;

bool isBlank(QChar c)
{
    return QStringView(u" \t\n\f\r").contains(c);
}

bool endsName(QChar c)
{
    return isBlank(c) || c == '/' || c == '>';
}

/// The first position from the given one whose character passes the test; else the end.
template <typename Test>
int findFrom(QStringView html, int from, Test test)
{
    return int(std::find_if(html.begin() + std::min<qsizetype>(from, html.size()), html.end(), test) - html.begin());
}

/// The position behind an attribute's value, given that behind its "=".
int valueEnd(QStringView html, int from)
{
    const int start = findFrom(html, from, [](QChar c) { return !isBlank(c); });
    if (start < html.size() && (html[start] == '"' || html[start] == '\''))
        return findFrom(html, start + 1, [quote = html[start]](QChar c) { return c == quote; }) + 1;
    return findFrom(html, start, [](QChar c) { return isBlank(c) || c == '>'; });
}

int tagEnd(QStringView html, int start)
{
    for (int i = findFrom(html, start + 1, endsName); i < html.size();) {
        if (html[i] == '>')
            return i + 1;
        i = html[i] == '=' ? valueEnd(html, i + 1) : i + 1;
    }
    return int(html.size());
}

bool beginsTag(QStringView html, int position)
{
    return html[position] == '<' && position + 1 < html.size() &&
           (isAsciiLetter(html[position + 1]) || QStringView(u"/!?").contains(html[position + 1]));
}

int countAttributes(const QString& tag, const QStringList& names)
{
    int count = 0;
    for (const QString& name : names)
        count += tag.count(name + "=\"");
    return count;
}

/// A document whose root is the tag; null unless the tag is well-formed.
QDomDocument parseTag(QString tag)
{
    if (!tag.endsWith("/>"))
        tag.insert(tag.size() - 1, '/');
    QDomDocument document;
    return document.setContent(tag) ? document : QDomDocument();
}

} // namespace

QStringView html::Tag::name() const
{
    const QStringView rest = text.mid(isClosing() ? 2 : 1);
    return !rest.isEmpty() && isAsciiLetter(rest.front()) ? rest.left(findFrom(rest, 0, endsName)) : QStringView();
}

std::vector<html::Tag> html::tags(QStringView html)
{
    std::vector<Tag> found;
    for (int i = 0; i < html.size(); ++i) {
        if (beginsTag(html, i)) {
            found.push_back({i, html.mid(i, tagEnd(html, i) - i)});
            i = found.back().end() - 1;
        }
    }
    return found;
}

void html::forEachBodyImage(const QString& html, const QStringList& names,
                            const std::function<void(const QDomElement&)>& visit)
{
    const int bodyStart = html.indexOf("<body");
    const int bodyEnd = html.lastIndexOf("</body>");
    if (bodyStart < 0 || bodyEnd < bodyStart)
        return;

    for (const Tag& tag : tags(QStringView(html).mid(bodyStart, bodyEnd - bodyStart))) {
        if (!tag.text.startsWith(u"<img") || countAttributes(tag.text.toString(), names) < kNamedAttributesOfAnImage)
            continue;
        const QDomDocument document = parseTag(tag.text.toString());
        if (const QDomElement image = document.firstChildElement("img"); !image.isNull())
            visit(image);
    }
}
