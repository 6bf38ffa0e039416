#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

/// Replaces stretches of a text from left to right, copying each character once.
class TextRewriter
{
public:
    explicit TextRewriter(const QString& source) : m_source(source) {}

    /// The stretch must not begin before the end of the previous one.
    void replace(int start, int length, const QString& replacement);

    bool hasReplaced() const { return m_copied > 0; }
    /// Call it once, after the last replacement.
    QString finish();

private:
    QString m_source;
    QString m_head; ///< What the first m_copied characters of the source have become.
    int m_copied = 0;
};

/// The text with each match of the pattern replaced by what the function makes of it.
QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement);

struct Replacement
{
    QString before; ///< Not empty.
    QString after;
};

/// Applies the replacements one after another, each in linear time; QString::replace is quadratic in its matches.
QString replaceEach(QString text, std::initializer_list<Replacement> replacements);
