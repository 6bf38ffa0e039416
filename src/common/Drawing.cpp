#include "context/CommonFun.h"

#include <QBitmap>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// A mask has hard edges. They come out smooth when the picture is masked at a larger size and then scaled down.
constexpr int kOversampling = 2;

/// A picture with more pixels is decoded at about the size that the result needs, so that the memory follows the
/// result. Smaller ones are decoded whole, as they are.
constexpr qint64 kPixelsDecodedWhole = qint64{4096} * 4096;

constexpr int kNinePatchFirstBand = 10;
constexpr int kNinePatchMiddleBand = 9;

constexpr char kTopicMask[] = "Resources/images/Dynamic/topic_mask.png";
constexpr int kSessionGroupIconCount = 4;

QPixmap smoothlyScaled(const QPixmap& picture, const QSize& size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio)
{
    return picture.scaled(size, mode, Qt::SmoothTransformation);
}

/// The size times kOversampling; an empty size where that does not fit.
QSize oversampled(const QSize& size)
{
    const qint64 width = qint64(size.width()) * kOversampling;
    const qint64 height = qint64(size.height()) * kOversampling;
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    return width > kLargest || height > kLargest ? QSize() : QSize(int(width), int(height));
}

/// The picture in the file; a large one decoded at the size that `needed` gives for its own, where that is smaller.
/// A picture decoded whole may come from Qt's pixmap cache.
template <typename Needed>
QPixmap readPicture(const QString& path, Needed needed, bool cached = true)
{
    QImageReader reader(path);
    const QSize whole = reader.size();
    const QSize size = whole.isValid() ? needed(whole).boundedTo(whole) : whole;
    const bool isLarge = qint64(whole.width()) * whole.height() > kPixelsDecodedWhole;
    if (!isLarge || size == whole || size.isEmpty())
        return cached ? QPixmap(path) : QPixmap::fromImage(QImage(path));

    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

/// What a picture needs to be stretched to `size`.
auto stretchedTo(const QSize& size)
{
    return [size](const QSize&) { return size; };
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

    QBitmap mask(oversampled(size));
    if (mask.isNull())
        return {};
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
    const double width = whole.height() * (double(shape.width()) / shape.height());
    if (whole.width() > width)
        return {int(width), whole.height()};
    return {whole.width(), int(whole.width() * (double(shape.height()) / shape.width()))};
}

/// The size at which a picture gives its thumbnail when it is then cut and scaled as if it were decoded whole: twice
/// as large as the thumbnail, for the scaling picks pixels.
QSize decodedForThumbnail(const QSize& whole, const QSize& size)
{
    if (whole.width() <= size.width() || whole.height() <= size.height())
        return whole;
    const QSize part = largestPartShapedLike(whole, size);
    const double scale =
        kOversampling * std::min(double(size.width()) / part.width(), double(size.height()) / part.height());
    // Never above the picture's own size, which a header may put near the largest int.
    return {qRound(std::min(whole.width() * scale, double(whole.width()))),
            qRound(std::min(whole.height() * scale, double(whole.height())))};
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
    const QSize mask = oversampled({size, size});
    return mask.isEmpty() ? QPixmap() : roundPixmap(readPicture(path, stretchedTo(mask)), size);
}

QPixmap CommonFun::roundPixmapFromImage(const QString& path, int size)
{
    const QSize mask = oversampled({size, size});
    if (mask.isEmpty())
        return {};
    const QPixmap picture = readPicture(path, stretchedTo(mask), /*cached*/ false);
    return picture.isNull() ? QPixmap(path) : roundPixmap(picture, size);
}

QPixmap CommonFun::roundedPixmap(const QPixmap& picture, const QSize& size, int radius)
{
    // The painter makes a radius beyond half the side that half.
    return cutToShape(picture, size, [corner = double(radius) * kOversampling](QPainter& painter, const QRect& rect) {
        painter.drawRoundedRect(rect, corner, corner);
    });
}

QPixmap CommonFun::roundedPixmap(const QString& path, const QSize& size, int radius)
{
    const QSize mask = oversampled(size);
    return mask.isEmpty() ? QPixmap() : roundedPixmap(readPicture(path, stretchedTo(mask)), size, radius);
}

QPixmap CommonFun::thumbnailPixmap(const QString& path, const QSize& size)
{
    if (size.isEmpty())
        return {};
    const QPixmap picture = readPicture(path, [&](const QSize& whole) { return decodedForThumbnail(whole, size); });
    if (picture.isNull())
        return {};

    if (picture.width() > size.width() && picture.height() > size.height())
        return centreOf(picture, largestPartShapedLike(picture.size(), size)).scaled(size, Qt::KeepAspectRatio);
    return centreOf(picture, picture.size().boundedTo(size));
}

QPixmap CommonFun::topicMaskPixmap(const QString& path, int size)
{
    const QSize square(size, size);
    const QPixmap shape(kTopicMask);
    if (shape.isNull() || size <= 0 || oversampled(square).isEmpty())
        return {};

    const QBitmap mask(smoothlyScaled(shape, oversampled(square), Qt::KeepAspectRatio));
    const QPixmap picture = readPicture(
        path, [&mask](const QSize& whole) { return whole.scaled(mask.size(), Qt::KeepAspectRatioByExpanding); });
    if (picture.isNull() || mask.isNull())
        return {};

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
