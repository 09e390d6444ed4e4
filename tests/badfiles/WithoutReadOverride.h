#pragma once

#include <linux/capability.h>

namespace orbidan::badfiles {

// Root reads every file whatever its permissions, by two capabilities. While
// the guard lives, the calling thread holds neither in its effective set, so
// a file without read permission cannot be read, by root as by anyone. They
// stay permitted and come back when the guard goes.
class WithoutReadOverride {
public:
    WithoutReadOverride();
    ~WithoutReadOverride();
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace orbidan::badfiles
