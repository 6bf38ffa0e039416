#include "common/Watermark.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kDegrees = 16;
constexpr double kRadians = kDegrees * 3.14 / 180;

constexpr int kFontPixelSize = 14;
constexpr int kInkAlpha = 10;

constexpr int kRowGap = 50;
constexpr int kTextGap = 100;
constexpr int kOddRowIndent = 60;
/// Columns are counted as if the two gaps of each were only this wide, so that a row runs on past the edge.
constexpr int kCountedGaps = 110;
constexpr int kLeftMargin = 3;

QFont watermarkFont()
{
    QFont font("Microsoft YaHei");
    font.setPixelSize(kFontPixelSize);
    return font;
}

/// Truncated toward zero, within the range of an int.
int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int stepsToCover(int length, int step)
{
    return (length + step - 1) / step;
}

/// Draws in the painter's turned coordinates. Each row starts further left, to make up for the slant.
void drawRows(QPainter& painter, const QSize& canvas, const QString& label, const QString& product)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int textsWidth = metrics.horizontalAdvance(label) + metrics.horizontalAdvance(product);
    const int rowStep = metrics.height() + kRowGap;
    const int columns = stepsToCover(canvas.width(), textsWidth + kCountedGaps);
    const double slope = std::tan(kRadians);

    for (int row = 0; row < stepsToCover(canvas.height(), rowStep); ++row) {
        const bool odd = row % 2 != 0;
        const QString& first = odd ? product : label;
        const QString& second = odd ? label : product;
        const int secondOffset = metrics.horizontalAdvance(first) + kTextGap;
        const int y = canvas.height() * slope + row * rowStep;
        const double start = (odd ? kOddRowIndent : 0) - row * rowStep * slope;

        for (int column = 0; column < columns; ++column) {
            const double x = start + column * (textsWidth + 2 * kTextGap);
            painter.drawText(int(x), y, first);
            painter.drawText(int(x + secondOffset), y, second);
        }
    }
}

} // namespace

QImage drawWatermark(const QSize& area, const QString& label, const QString& product)
{
    const int width = truncated(area.width() / std::cos(kRadians));
    const int height = truncated(std::tan(kRadians) * area.width() + area.height());
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::transparent);

    QPainter painter(&canvas);
    painter.setFont(watermarkFont());
    painter.setPen(QColor(0, 0, 0, kInkAlpha));
    painter.rotate(-kDegrees);
    drawRows(painter, canvas.size(), label, product);
    painter.end();

    // The slant leaves the canvas empty above the first row and left of the first column.
    const int left = int(height * std::tan(kRadians) * std::sin(kRadians)) - kLeftMargin;
    const int top = width * std::sin(kRadians);
    return canvas.copy(left, top, width, height);
}
