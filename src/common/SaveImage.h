#pragma once

#include <QImage>
#include <QSaveFile>

/// Writes an image into a folder that exists, and answers true only once the whole file is written. Unlike
/// QImage::save, a failure leaves an earlier file as it was and no part of a new one. The quality runs from 0 to 100;
/// -1 is the format's default.
inline bool saveImage(const QImage& image, const QString& path, const char* format = "PNG", int quality = -1)
{
    QSaveFile file(path);
    // The last part of a small file is still in the write buffer: commit() would not notice if writing it fails.
    return file.open(QIODevice::WriteOnly) && image.save(&file, format, quality) && file.flush() &&
           file.error() == QFileDevice::NoError && file.commit();
}
