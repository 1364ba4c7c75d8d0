// The caption's operating-system text, from the kernel's version query where there is one.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct OsVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
};

using VersionQuery = std::function<std::optional<OsVersion>()>;

// The system's own query: nothing on systems without the Windows kernel version query.
std::optional<OsVersion> queryOsVersion();

QString WindowsVersionText(const std::optional<OsVersion> &version);
