#pragma once

#include <linux/capability.h>

#include <string>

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

    // Why the system would not let the capabilities go; empty when they went.
    const std::string& Refusal() const { return refusal_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    std::string refusal_;
};

}  // namespace orbidan::badfiles
