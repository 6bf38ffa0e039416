#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

class QDomElement;

/// Finds the tags of HTML that other people wrote. It builds no tree, so its time is linear and its stack flat whatever
/// the input.
namespace html {

/// A tag, from its "<" to its ">". As in a browser, a ">" in a quoted value does not end it, a "<" that no name follows
/// does not begin one, and one that is never ended takes the rest of the text.
struct Tag
{
    int start = 0;
    QStringView text; ///< A view of the HTML that was searched.

    int end() const { return start + int(text.size()); }
    /// Empty for a comment or a declaration.
    QStringView name() const;
    bool isNamed(QStringView lowerCaseName) const { return name().compare(lowerCaseName, Qt::CaseInsensitive) == 0; }
    bool isClosing() const { return text.startsWith(u"</"); }
    /// Whether an element's content follows.
    bool isOpening() const { return !isClosing() && !text.endsWith(u"/>") && !name().isEmpty(); }
};

std::vector<Tag> tags(QStringView html);

/// Visits the <img> tags between "<body" and the last "</body>", in order. A tag counts when it is well-formed XML, its
/// closing "/" aside, and writes `name="` three times for names out of those given.
void forEachBodyImage(const QString& html, const QStringList& names,
                      const std::function<void(const QDomElement&)>& visit);

} // namespace html
