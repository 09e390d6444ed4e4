/*
 * Advances a linear congruential seed and scales it to a number from 0 to range - 1.
 */
#include "RandomBelow.h"

namespace orbidan {

int ColumnDraw::RandomBelow(int range)
{
    RandomSeed = RandomSeed * 134775813u + 1u;
    // The product's high half is the result: a seed of 0x80000000 with range 10 gives 5.
    const std::uint64_t product = std::uint64_t{RandomSeed} * static_cast<std::uint32_t>(range);
    return static_cast<int>(product >> 32);
}

}  // namespace orbidan
