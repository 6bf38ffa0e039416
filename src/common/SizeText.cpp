#include "context/CommonFun.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * kKilobyte;
constexpr qint64 kGigabyte = 1024 * kMegabyte;
constexpr qint64 kTopSpeed = 15 * kMegabyte;
constexpr qint64 kMsecsPerSecond = 1000;

/// From this many of a unit on, a size is shown as one of the next unit.
constexpr qint64 kNearlyTheNextUnit = 999;

/// Three significant digits, or the whole number where that has more.
QString inUnits(qint64 bytes, qint64 unit)
{
    const double count = std::max(1.0, double(bytes) / double(unit));
    return count < 999.5 ? QString::number(count, 'g', 3) : QString::number(qRound64(count));
}

QString withOneDecimal(qint64 bytes, qint64 unit)
{
    return QString::number(float(bytes) / float(unit), 'f', 1);
}

} // namespace

QString CommonFun::formatByteSize(qint64 bytes)
{
    if (bytes >= kNearlyTheNextUnit * kMegabyte)
        return inUnits(bytes, kGigabyte) + "GB";
    if (bytes >= kNearlyTheNextUnit * kKilobyte)
        return inUnits(bytes, kMegabyte) + "MB";
    if (bytes >= kKilobyte)
        return inUnits(bytes, kKilobyte) + "KB";
    return QString::number(bytes) + 'B';
}

QString CommonFun::formatBytesPerSecond(quint32 bytes, quint32 seconds)
{
    return seconds == 0 ? QString() : formatByteSize(bytes / seconds) + "/s";
}

qint64 CommonFun::computeTransferSpeed(qint64 startMsecs, qint64 nowMsecs, qint64 bytes)
{
    if (startMsecs == 0 || nowMsecs <= startMsecs)
        return 0;
    // Wide enough for any three numbers, so that no product or difference wraps.
    using Wide = __int128;
    const Wide speed = Wide(bytes) * kMsecsPerSecond / (Wide(nowMsecs) - startMsecs);
    return qint64(std::clamp<Wide>(speed, std::numeric_limits<qint64>::min(), kTopSpeed));
}

QString CommonFun::formatTransferSpeed(qint64 startMsecs, qint64 nowMsecs, qint64 bytes)
{
    static_assert(kTopSpeed < kGigabyte, "A faster transfer needs the unit GB/S");
    const qint64 speed = computeTransferSpeed(startMsecs, nowMsecs, bytes);
    if (speed >= kMegabyte)
        return withOneDecimal(speed, kMegabyte) + "MB/S";
    if (speed >= kKilobyte)
        return withOneDecimal(speed, kKilobyte) + "KB/S";
    return QString::number(speed) + "B/S";
}
