// The menu bar's height made a whole number of device pixels at a scale.
#include <gtest/gtest.h>

#include "TestNames.h"
#include "WholePixels.h"

using orbidan::ui::WholePixelLength;

namespace {

struct WholePixelCase {
    const char* Name;
    int Length;
    double Ratio;
    int Expected;
};

// A length grows until length times ratio is whole: at 1.75, 21 gives 36.75, 22 gives 38.5, 23
// gives 40.25 and 24 gives 42. At 98/97 the next such length is 97, too far off, so 19 stays.
const WholePixelCase WholePixelCases[] = {
    {"unscaled", 19, 1.0, 19},
    {"doubled", 19, 2.0, 19},
    {"one_and_a_quarter", 19, 1.25, 20},
    {"one_and_a_half", 19, 1.5, 20},
    {"one_and_a_half_already_whole", 20, 1.5, 20},
    {"one_and_three_quarters", 21, 1.75, 24},
    {"a_tenth_more", 19, 1.1, 20},
    {"a_third_more_than_its_eighths", 19, 4.0 / 3.0, 21},
    {"no_whole_length_near", 19, 1.0 + 1.0 / 97, 19},
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes.
void PrintTo(const WholePixelCase& test, std::ostream* out) { *out << test.Name; }

class WholePixelsTest : public ::testing::TestWithParam<WholePixelCase> {};

}  // namespace

TEST_P(WholePixelsTest, GrowsToTheNextWholeDevicePixel)
{
    const WholePixelCase& test = GetParam();
    EXPECT_EQ(WholePixelLength(test.Length, test.Ratio), test.Expected);
}

INSTANTIATE_TEST_SUITE_P(Window, WholePixelsTest, ::testing::ValuesIn(WholePixelCases),
                         orbidan::test::NameOfCase<WholePixelCase>);
