#include "WithoutReadOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orbidan::badfiles {
namespace {

void CheckCall(long result, const char* what)
{
    if (result != 0) {
        throw std::runtime_error(std::string(what) + " failed: " + std::strerror(errno));
    }
}

}  // namespace

WithoutReadOverride::WithoutReadOverride()
{
    CheckCall(syscall(SYS_capget, &header_, saved_), "capget");
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(lowered, saved_, sizeof lowered);
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    CheckCall(syscall(SYS_capset, &header_, lowered), "capset");
}

WithoutReadOverride::~WithoutReadOverride()
{
    syscall(SYS_capset, &header_, saved_);
}

}  // namespace orbidan::badfiles
