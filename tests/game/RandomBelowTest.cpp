/*
 * Pins the column draw: a fresh ColumnDraw gives a fixed sequence, on which the raid tests build
 * their expected places.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RandomBelow.h"

using orbidan::ColumnDraw;

TEST(RandomBelow, FirstTenDrawsOfARun)
{
    ColumnDraw draw;
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(draw.RandomBelow(10));
    EXPECT_EQ(drawn, (std::vector<int>{0, 0, 8, 2, 2, 6, 3, 1, 3, 4}));
}

TEST(RandomBelow, StaysBelowItsRangeAndWrapsItsSeed)
{
    ColumnDraw draw;
    // Starts at the largest 32-bit seed. With a range of 1 the only allowed value is 0.
    draw.RandomSeed = 0xFFFFFFFFu;
    for (int range : {1, 2, 10, 1000}) {
        for (int i = 0; i < 1000; ++i) {
            const int value = draw.RandomBelow(range);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, range);
        }
    }
}
