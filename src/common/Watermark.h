#pragma once

#include <QImage>
#include <QString>

/// A transparent picture that covers an area of the given size from its top-left corner with faint, rising rows in
/// which the two texts alternate. It is somewhat larger than the area; null where it would be too large to hold.
QImage drawWatermark(const QSize& area, const QString& label, const QString& product);
