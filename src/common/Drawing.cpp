#include "context/CommonFun.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

/// A mask has hard edges. They come out smooth when the picture is masked at a larger size and then scaled down.
constexpr int kOversampling = 2;

constexpr int kNinePatchFirstBand = 10;
constexpr int kNinePatchMiddleBand = 9;

constexpr char kTopicMask[] = "Resources/images/Dynamic/topic_mask.png";
constexpr int kSessionGroupIconCount = 4;

QPixmap smoothlyScaled(const QPixmap& picture, const QSize& size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio)
{
    return picture.scaled(size, mode, Qt::SmoothTransformation);
}

QPixmap centreOf(const QPixmap& picture, const QSize& size)
{
    const QSize excess = picture.size() - size;
    return picture.copy(QRect(QPoint(excess.width() / 2, excess.height() / 2), size));
}

/// The picture stretched to `size` and cut to the shape that `drawShape` draws into the rectangle it is given.
template <typename DrawShape>
QPixmap cutToShape(const QPixmap& picture, const QSize& size, DrawShape drawShape)
{
    if (picture.isNull() || size.isEmpty())
        return {};

    QBitmap mask(size * kOversampling);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    drawShape(painter, mask.rect());
    painter.end();

    QPixmap large = smoothlyScaled(picture, mask.size());
    large.setMask(mask);
    return smoothlyScaled(large, size);
}

/// The largest part of `whole` that has the proportions of `shape`.
QSize largestPartShapedLike(const QSize& whole, const QSize& shape)
{
    const int width = whole.height() * (double(shape.width()) / shape.height());
    if (whole.width() > width)
        return {width, whole.height()};
    return {whole.width(), int(whole.width() * (double(shape.height()) / shape.width()))};
}

/// A row or a column of a nine-patch.
struct Band
{
    int start;
    int length;
};

/// The three bands along a side of `length` pixels. The outer two are as long as in the source.
std::array<Band, 3> ninePatchBands(int length, int sourceLength)
{
    const int last = sourceLength - kNinePatchFirstBand - kNinePatchMiddleBand;
    return {
        {{0, kNinePatchFirstBand}, {kNinePatchFirstBand, length - kNinePatchFirstBand - last}, {length - last, last}}};
}

QVector<QRect> ninePatchPieces(const QSize& size, const QSize& sourceSize)
{
    QVector<QRect> pieces;
    for (const Band& row : ninePatchBands(size.height(), sourceSize.height())) {
        for (const Band& column : ninePatchBands(size.width(), sourceSize.width()))
            pieces.append({column.start, row.start, column.length, row.length});
    }
    return pieces;
}

} // namespace

QPixmap CommonFun::roundPixmap(const QPixmap& picture, int size)
{
    return cutToShape(picture, {size, size}, [](QPainter& painter, const QRect& rect) { painter.drawEllipse(rect); });
}

QPixmap CommonFun::roundPixmap(const QString& path, int size)
{
    return roundPixmap(QPixmap(path), size);
}

QPixmap CommonFun::roundPixmapFromImage(const QString& path, int size)
{
    const QImage image(path);
    return image.isNull() ? QPixmap(path) : roundPixmap(QPixmap::fromImage(image), size);
}

QPixmap CommonFun::roundedPixmap(const QPixmap& picture, const QSize& size, int radius)
{
    return cutToShape(picture, size, [corner = radius * kOversampling](QPainter& painter, const QRect& rect) {
        painter.drawRoundedRect(rect, corner, corner);
    });
}

QPixmap CommonFun::roundedPixmap(const QString& path, const QSize& size, int radius)
{
    return roundedPixmap(QPixmap(path), size, radius);
}

QPixmap CommonFun::thumbnailPixmap(const QString& path, const QSize& size)
{
    const QPixmap picture(path);
    if (picture.isNull() || size.isEmpty())
        return {};

    if (picture.width() > size.width() && picture.height() > size.height())
        return centreOf(picture, largestPartShapedLike(picture.size(), size)).scaled(size, Qt::KeepAspectRatio);
    return centreOf(picture, picture.size().boundedTo(size));
}

QPixmap CommonFun::topicMaskPixmap(const QString& path, int size)
{
    const QPixmap picture(path);
    const QPixmap shape(kTopicMask);
    if (picture.isNull() || shape.isNull() || size <= 0)
        return {};

    const QSize square(size, size);
    const QBitmap mask(smoothlyScaled(shape, square * kOversampling, Qt::KeepAspectRatio));
    QPixmap large = centreOf(smoothlyScaled(picture, mask.size(), Qt::KeepAspectRatioByExpanding), mask.size());
    large.setMask(mask);
    return smoothlyScaled(large, square, Qt::KeepAspectRatio);
}

QPixmap CommonFun::stretchNinePatch(const QSize& size, const QPixmap& source)
{
    if (size.isEmpty())
        return {};

    QPixmap stretched(size);
    stretched.fill(Qt::transparent);
    const QVector<QRect> from = ninePatchPieces(source.size(), source.size());
    const QVector<QRect> to = ninePatchPieces(size, source.size());

    QPainter painter(&stretched);
    for (int i = 0; i < from.size(); ++i) {
        // To the painter an empty rectangle would mean the rest of the picture.
        if (!from[i].isEmpty() && !to[i].isEmpty())
            painter.drawPixmap(to[i], source, from[i]);
    }
    painter.end();
    return stretched;
}

QString CommonFun::sessionGroupIcon(qint64 number)
{
    const qint64 index = number >= 0 && number < kSessionGroupIconCount ? number : 0;
    return QString("Resources/images/SessionGroupIcon/SessionGroup%1.png").arg(index + 1);
}
