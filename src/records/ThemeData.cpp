/*
 * Turns bubble image names and margins into style sheet pieces for a ThemeData, and hex digits
 * into colours. Both bubble sides go through the same helpers. A side's image has to be set before
 * its margin, because the padding is worked out from the border widths that the image setter
 * stored.
 */
#include "records/ThemeData.h"

#include <QColor>
#include <QStringList>

namespace {

constexpr int kSides = 4;

void setBubbleImage(QString& borderImage, QString& borderWidth, const QString& name)
{
    // A name without a dot is split whole, since left(-1) gives the full text.
    const QStringList parts = name.left(name.lastIndexOf('.')).split('_');
    if (parts.size() < kSides)
        return;

    const QStringList slices = parts.mid(parts.size() - kSides);
    // One arg call fills both places, so a "%2" inside the name is not taken for a placeholder.
    borderImage = QStringLiteral("url(%1) %2 fill stretch stretch").arg(name, slices.join(' '));
    borderWidth = slices.join("px ") + "px";
}

QStringList lengths(QString text)
{
    return text.remove("px").split(' ');
}

QString bubblePadding(const QString& margin, const QString& borderWidth)
{
    const QStringList insets = lengths(margin);
    const QStringList borders = lengths(borderWidth);
    if (insets.size() < kSides || borders.size() < kSides)
        return margin;

    QStringList padding;
    // A margin of 24px over a border of 22px leaves 2px. The subtraction runs in 64 bits, so
    // extreme lengths cannot overflow.
    for (int side = 0; side < kSides; ++side)
        padding.append(QString::number(qint64(insets[side].toInt()) - borders[side].toInt()) + "px");
    return padding.join(' ');
}

int hexNumber(const QString& digits)
{
    return static_cast<int>(digits.toUInt(nullptr, 16));
}

} // namespace

void ThemeData::setLeftBubbleImage(const QString& name)
{
    setBubbleImage(leftBubbleBorderImage, leftBubbleBorderWidth, name);
}

void ThemeData::setRightBubbleImage(const QString& name)
{
    setBubbleImage(rightBubbleBorderImage, rightBubbleBorderWidth, name);
}

void ThemeData::setLeftBubbleMargin(const QString& margin)
{
    leftBubblePadding = bubblePadding(margin, leftBubbleBorderWidth);
}

void ThemeData::setRightBubbleMargin(const QString& margin)
{
    rightBubblePadding = bubblePadding(margin, rightBubbleBorderWidth);
}

QColor ThemeData::colorFromHex(const QString& text)
{
    QColor color(hexNumber(text.mid(0, 2)), hexNumber(text.mid(2, 2)), hexNumber(text.mid(4, 2)));
    if (const QString alpha = text.mid(6, 2); alpha.size() == 2)
        color.setAlpha(hexNumber(alpha));
    return color;
}

QString ThemeData::hexToRgbText(const QString& text)
{
    const QString digits = QString(text).remove('#');
    return QStringLiteral("%1,%2,%3")
        .arg(hexNumber(digits.left(2)))
        .arg(hexNumber(digits.mid(2, 2)))
        .arg(hexNumber(digits.right(2)));
}
