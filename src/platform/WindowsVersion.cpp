/*
 * Turns an optional kernel version into caption text; here the query always yields nothing, so
 * unless a version reaches WindowsVersionText another way it gives the unknown wording.
 */
#include "platform/WindowsVersion.h"

std::optional<OsVersion> queryOsVersion()
{
    // Only the Windows kernel answers this query; elsewhere it fails.
    return std::nullopt;
}

// Major 10 is split by build, so build 22631 reads "Windows 11" and build 19045 "Windows 10"; any
// other major prints major.minor and the build.
QString WindowsVersionText(const std::optional<OsVersion> &version)
{
    if (!version)
        return QStringLiteral("Unknown Windows Version");
    if (version->major == 10 && version->build >= 22000)
        return QStringLiteral("Windows 11");
    if (version->major == 10)
        return QStringLiteral("Windows 10");
    return QStringLiteral("Windows %1.%2 (Build %3)").arg(version->major).arg(version->minor).arg(version->build);
}
