// Writing as a user who may write only what the files' modes allow: while the object
// lives, the calling thread's effective capabilities lack root's override of file
// permissions (CAP_DAC_OVERRIDE). For a user who is not root nothing changes.
#pragma once

#include <linux/capability.h>

class WithoutOverride
{
public:
    WithoutOverride();
    ~WithoutOverride();
    WithoutOverride(const WithoutOverride &) = delete;
    WithoutOverride &operator=(const WithoutOverride &) = delete;

private:
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3] = {};
};
