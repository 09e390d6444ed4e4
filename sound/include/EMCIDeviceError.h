#pragma once

#include <stdexcept>

namespace orbidan::sound {

// Raised by the media player when a track cannot be opened, or when a track is
// stopped or played while none is open.
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orbidan::sound
