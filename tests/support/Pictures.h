#pragma once

#include "support/Testing.h"

#include <QBuffer>
#include <QPixmap>

inline QImage plainImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// Writes a PNG whatever the path's suffix, making its folders first, and answers the path.
inline QString writePng(const QString& path, const QImage& image)
{
    QBuffer bytes;
    image.save(&bytes, "PNG");
    writeFile(path, bytes.data());
    return path;
}

/// "#aarrggbb"
inline QString colorAt(const QPixmap& picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y).name(QColor::HexArgb);
}
