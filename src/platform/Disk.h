#pragma once

#include <QString>

#include <optional>

namespace platform {

/// All free bytes of the volume that holds an existing path, those that this user may not use included. Nothing when
/// the system cannot tell.
std::optional<qint64> freeDiskBytes(const QString& path);

} // namespace platform
