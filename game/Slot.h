#pragma once

#include <cstdint>

#include "MissionState.h"

namespace orbidan {

// One raider slot's fields and pictures, so that both slots run the same steps.
struct Slot {
    std::uint8_t& Column;
    std::uint8_t& Level;
    std::uint8_t& Hit;
    std::uint8_t& Free;
    std::uint8_t& Countdown;
    const std::uint8_t& OtherColumn;
    int RaiderImage;
    int BlastImage;
};

Slot SlotA(MissionState& state);
Slot SlotB(MissionState& state);

}  // namespace orbidan
