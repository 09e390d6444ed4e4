/*
 * Saves the calling thread's capability sets, lowers the effective one, and restores the saved
 * sets on destruction.
 */
#include "WithoutReadOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbidan::badfiles {

WithoutReadOverride::WithoutReadOverride()
{
    if (syscall(SYS_capget, &header_, saved_) != 0) {
        refusal_ = std::string("capget: ") + std::strerror(errno);
        return;
    }
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(lowered, saved_, sizeof lowered);
    // Only the effective bits are cleared; the permitted ones stay, which lets the destructor
    // raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (syscall(SYS_capset, &header_, lowered) != 0) {
        refusal_ = std::string("capset: ") + std::strerror(errno);
    }
}

WithoutReadOverride::~WithoutReadOverride()
{
    // After a refusal nothing was lowered.
    if (refusal_.empty()) {
        syscall(SYS_capset, &header_, saved_);
    }
}

}  // namespace orbidan::badfiles
