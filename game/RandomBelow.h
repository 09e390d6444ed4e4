#pragma once

#include <cstdint>

namespace orbidan {

// The column draw: a linear congruential generator whose state starts at 0
// once per program run and is never reseeded.
struct ColumnDraw {
    std::uint32_t RandomSeed = 0;

    // An integer in 0..range-1; advances RandomSeed.
    int RandomBelow(int range);
};

}  // namespace orbidan
