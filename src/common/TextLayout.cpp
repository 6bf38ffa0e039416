#include "common/Characters.h"
#include "context/CommonFun.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr int kElidedUnits = 8;
const QLatin1String kEllipsis("...");

/// What a widget's lines leave free of its width, and what it gets on top of their height.
constexpr int kSpareWidth = 5;
constexpr int kSpareHeight = 3;

int unitsOf(QStringView text)
{
    return int(text.size() + std::count_if(text.begin(), text.end(), isIdeograph));
}

int widthOf(QStringView character, const QFontMetrics& metrics)
{
    return character.size() == 1 ? metrics.horizontalAdvance(character.front())
                                 : metrics.horizontalAdvance(character.toString());
}

/// The position itself, or the one before it where it would part a surrogate pair.
int characterStart(QStringView text, int position)
{
    return position > 0 && characterAt(text, position - 1).size() == 2 ? position - 1 : position;
}

/// Qt counts a text's width in an int of 1/64 pixels. A piece this short stays below that at any font size under half
/// a million pixels.
constexpr int kMeasuredPiece = 64;
/// Wider texts are not measured exactly: no widget is so wide.
constexpr qint64 kWidestMeasured = qint64(QWIDGETSIZE_MAX) + 1;

/// The text's width where it is at most kWidestMeasured, and some larger number where it is wider.
qint64 boundedWidth(QStringView text, const QFontMetrics& metrics)
{
    qint64 width = 0;
    for (int start = 0; text.size() > kMeasuredPiece && start < text.size();) {
        const int end = characterStart(text, std::min<int>(start + kMeasuredPiece, int(text.size())));
        width += metrics.horizontalAdvance(text.mid(start, end - start).toString());
        if (width > kWidestMeasured)
            return width;
        start = end;
    }
    // Whole, where it is narrow enough, since neighbours may move closer or further apart.
    return metrics.horizontalAdvance(text.toString());
}

/// The text with the ellipsis in place of its last character.
QString endWithEllipsis(const QString& text)
{
    return text.left(characterStart(text, std::max(text.size() - 1, 0))) + kEllipsis;
}

/// Adds each line break, found or made, to the count, and cuts at the one that brings the count to the limit.
QString wrapAndCount(const QString& text, int maxWidth, const QFontMetrics& metrics, int limit, int& count)
{
    if (text.isEmpty() || widthOf(characterAt(text, 0), metrics) > maxWidth)
        return text;

    QString wrapped;
    qint64 lineWidth = 0;
    for (int i = 0; i < text.size();) {
        const QStringView character = characterAt(text, i);
        const int width = widthOf(character, metrics);
        const bool isLineFeed = character.front() == '\n';
        if (isLineFeed || (lineWidth + width > maxWidth && width < maxWidth)) {
            if (++count >= limit && limit != 0)
                return endWithEllipsis(wrapped);
            wrapped += '\n';
            lineWidth = 0;
        }
        if (!isLineFeed) {
            wrapped += character;
            lineWidth += width;
        }
        i += character.size();
    }
    return wrapped;
}

/// The length of the longest beginning of the text that is narrower than the width; at least one character.
int lineLength(QStringView text, int width, const QFontMetrics& metrics)
{
    const auto fits = [&](int length) {
        return length <= text.size() && boundedWidth(text.left(characterStart(text, length)), metrics) < width;
    };

    // Doubling and halving, since any number of characters without a width may share a line.
    int length = int(characterAt(text, 0).size());
    int step = 1;
    for (; fits(length + step); step *= 2)
        length += step;
    while (step /= 2) {
        if (fits(length + step))
            length += step;
    }
    return characterStart(text, length);
}

QStringList breakIntoLines(QStringView text, int width, const QFontMetrics& metrics, int maxLines)
{
    QStringList lines;
    while (!text.isEmpty()) {
        lines.append(text.left(lineLength(text, width, metrics)).toString());
        text = text.mid(lines.last().size());
        if (!text.isEmpty() && maxLines != 0 && lines.size() >= maxLines) {
            lines.last() = endWithEllipsis(lines.last());
            break;
        }
    }
    return lines;
}

/// The number between the first "margin:" and the first "px"; 0 when there is none.
int paragraphMargin(const QString& html)
{
    const QLatin1String property("margin:");
    const QStringRef head = html.leftRef(std::max(html.indexOf("px"), 0));
    const int start = head.indexOf(property);
    return start < 0 ? 0 : head.mid(start + property.size()).toInt();
}

void fixHeight(QWidget& widget, qint64 height)
{
    widget.setFixedHeight(int(std::clamp<qint64>(height, 0, QWIDGETSIZE_MAX)));
}

} // namespace

int CommonFun::getTextUnitCount(const QString& text)
{
    return unitsOf(text);
}

int CommonFun::countTextUnits(const QString& text)
{
    return unitsOf(text);
}

QString CommonFun::truncateToUnits(const QString& text, int maxUnits)
{
    int units = 0;
    for (int i = 0; i < text.size(); ++i) {
        units += unitsOf(QStringView(text).mid(i, 1));
        if (units > maxUnits)
            return text.left(characterStart(text, i));
    }
    return text;
}

QString CommonFun::elideToEightUnits(const QString& text)
{
    const QString shown = truncateToUnits(text, kElidedUnits);
    return shown.size() < text.size() ? shown + kEllipsis : text;
}

QString CommonFun::wrapByUnits(const QString& text, int unitsPerLine)
{
    if (unitsPerLine < 1)
        return text;

    QString wrapped;
    int lineUnits = 0;
    for (int i = 0; i < text.size();) {
        if (lineUnits >= unitsPerLine) {
            wrapped += '\n';
            lineUnits = 0;
        }
        const QStringView character = characterAt(text, i);
        wrapped += character;
        lineUnits += unitsOf(character);
        i += character.size();
    }
    return wrapped;
}

QString CommonFun::wrapToWidth(const QString& text, int maxWidth, const QFontMetrics& metrics, int maxLines)
{
    int breaks = 0;
    return wrapAndCount(text, maxWidth, metrics, maxLines, breaks);
}

QString CommonFun::wrapToWidthCounted(const QString& text, int maxWidth, const QFontMetrics& metrics, int& lines)
{
    const int limit = std::exchange(lines, 1);
    return wrapAndCount(text, maxWidth, metrics, limit, lines);
}

bool CommonFun::fitTextToWidget(const QString& text, QWidget* widget, QString& out, int maxLines)
{
    out = text;
    if (!widget)
        return false;

    const QFontMetrics metrics = widget->fontMetrics();
    if (out.startsWith("<p")) {
        const qint64 paragraphs = out.count("</p>");
        fixHeight(*widget, paragraphs * metrics.height() + (paragraphs - 1) * paragraphMargin(out));
        return true;
    }

    out.remove('\n');
    if (boundedWidth(out, metrics) <= widget->width())
        return false;

    const QStringList lines = breakIntoLines(out, widget->width() - kSpareWidth, metrics, maxLines);
    out = lines.join('\n');
    fixHeight(*widget, qint64(lines.size()) * metrics.height() + kSpareHeight);
    return true;
}
