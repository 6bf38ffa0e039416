/*
 * Builds the pieces of SQL text that are spliced into a statement: names, literal lists and LIKE
 * patterns.
 */
#include "db/sql/Quoting.h"

#include "context/CommonFun.h"
#include "records/TextList.h"

#include <algorithm>

namespace sql {

QString identifier(const QString& name)
{
    const auto needsNoQuotes = [](QChar c) {
        return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == '_' || c == '$';
    };
    if (std::all_of(name.begin(), name.end(), needsNoQuotes))
        return name;
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString unquoted(const QString& identifier)
{
    // A lone quote both starts and ends with one, hence the length test.
    if (identifier.size() < 2 || !identifier.startsWith('"') || !identifier.endsWith('"'))
        return identifier;
    return identifier.mid(1, identifier.size() - 2).replace("\"\"", "\"");
}

QString list(const QStringList& texts)
{
    // A NUL would end the statement.
    const auto literal = [](const QString& text) {
        // Replaced after quoting, so that these quotes close and reopen the literal instead of
        // being doubled.
        return CommonFun::sqlQuote(text).replace(QChar(0), "'||char(0)||'");
    };
    return '(' + joinList(texts, ',', literal) + ')';
}

QString containing(const QString& text)
{
    return '%' + text + '%';
}

QString containing(const QString& text, QChar escape, const QString& wildcards)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == escape || wildcards.contains(c))
            escaped += escape;
        escaped += c;
    }
    return containing(escaped);
}

} // namespace sql
