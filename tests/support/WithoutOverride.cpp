/*
 * Clears CAP_DAC_OVERRIDE from the calling thread's effective capabilities while the object lives.
 * The constructor saves the capabilities with capget and writes a copy without that bit. The
 * destructor writes the saved set back, on whichever thread runs it.
 */
#include "WithoutOverride.h"

#include <QtGlobal>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Capabilities are a thread's own: the raw calls change the calling thread only.
void setCapabilities(__user_cap_data_struct *data)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capset, &header, data) != 0)
        qFatal("capset: %s", std::strerror(errno));
}

}  // namespace

WithoutOverride::WithoutOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header, m_saved) != 0)
        qFatal("capget: %s", std::strerror(errno));
    __user_cap_data_struct without[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(without, m_saved, sizeof without);
    // Only the effective bit is cleared and the permitted set keeps it, which is what lets the
    // destructor raise it again.
    without[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    setCapabilities(without);
}

WithoutOverride::~WithoutOverride() { setCapabilities(m_saved); }
