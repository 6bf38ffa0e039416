#pragma once

#include <QOperatingSystemVersion>
#include <QString>

namespace platform {

/// The operating system, as far as the client tells systems apart.
struct SystemVersion
{
    QOperatingSystemVersion version;
    QString architecture; ///< The machine's, in Qt's spelling: "x86_64".
    bool isWindowsServer = false;

    static SystemVersion current();

    /// Only an older Windows is not: any other system counts as recent.
    bool isVistaOrLater() const;
    /// Like "Windows 7 64bit". Any other system is an "Unknown Windows".
    QString windowsName() const;
};

} // namespace platform
