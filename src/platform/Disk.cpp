/*
 * Asks Qt about the volume, and answers only if it is valid and ready.
 */
#include "platform/Disk.h"

#include <QStorageInfo>

std::optional<qint64> platform::freeDiskBytes(const QString& path)
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesFree();
}
