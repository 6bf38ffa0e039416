#include "platform/SystemVersion.h"

#include <QSysInfo>

namespace platform {

namespace {

constexpr int kVistaMajor = 6;
constexpr int kAnyMinor = -1;

constexpr struct
{
    int major;
    int minor;
    const char* name;
} kReleases[] = {
    {5, 1, "Windows XP"}, {5, 2, "Windows Server 2003"}, {6, 0, "Windows Vista"},       {6, 1, "Windows 7"},
    {6, 2, "Windows 8"},  {6, 3, "Windows 8.1"},         {10, kAnyMinor, "Windows 10"},
};

bool isWindows(const QOperatingSystemVersion& version)
{
    return version.type() == QOperatingSystemVersion::Windows;
}

QString releaseName(const QOperatingSystemVersion& version)
{
    for (const auto& release : kReleases) {
        const bool sameMinor = release.minor == kAnyMinor || release.minor == version.minorVersion();
        if (isWindows(version) && release.major == version.majorVersion() && sameMinor)
            return release.name;
    }
    return "Unknown Windows";
}

} // namespace

SystemVersion SystemVersion::current()
{
    return {QOperatingSystemVersion::current(), QSysInfo::currentCpuArchitecture(),
            QSysInfo::prettyProductName().startsWith("Windows Server")};
}

bool SystemVersion::isVistaOrLater() const
{
    return !isWindows(version) || version.majorVersion() >= kVistaMajor;
}

QString SystemVersion::windowsName() const
{
    return releaseName(version) + (architecture.endsWith("64") ? " 64bit" : " 32bit");
}

} // namespace platform
