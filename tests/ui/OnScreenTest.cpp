// Keeping a window's outer rectangle on the screen's available area.
#include <gtest/gtest.h>

#include "OnScreen.h"

using orbidan::ui::KeepOnScreen;

namespace {

// Outer is the window's rectangle, Available the area it has to stay in, and Expected the top-left
// corner wanted for it, in the same coordinates.
struct OnScreenCase {
    const char* Name;
    QRect Outer;
    QRect Available;
    QPoint Expected;
};

const QRect Screen{0, 0, 1280, 800};
const QRect BelowAPanel{0, 30, 1280, 770};    // a panel across the top
const QRect RightScreen{1280, 0, 1024, 768};  // the second of two screens side by side

// An overhanging window moves back by the overhang alone: 799 + 482 is 1281, one past 1280, so x
// becomes 1280 - 482 = 798, while 798 itself touches the edge and stays. On the second screen the
// right edge is 1280 + 1024 = 2304, which gives 2304 - 482 = 1822. A window larger than the area
// keeps its left or top edge visible: 1280 - 1930 would be negative, so x is 0, and below the
// panel y is 30.
const OnScreenCase OnScreenCases[] = {
    {"fits_where_described", {200, 108, 482, 348}, Screen, {200, 108}},
    {"touches_the_right_and_bottom_edges", {798, 452, 482, 348}, Screen, {798, 452}},
    {"one_pixel_over_the_right_edge", {799, 108, 482, 348}, Screen, {798, 108}},
    {"doubled_window_still_fits", {200, 108, 962, 660}, Screen, {200, 108}},
    {"doubled_position_and_window", {400, 216, 962, 660}, Screen, {318, 140}},
    {"scaled_twice_in_qts_own_pixels", {200, 108, 482, 341}, {0, 0, 640, 400}, {158, 59}},
    {"over_the_bottom_edge_only", {200, 600, 482, 348}, Screen, {200, 452}},
    {"off_the_left_and_top_edges", {-50, -20, 482, 348}, Screen, {0, 0}},
    {"under_a_top_panel", {200, 10, 482, 348}, BelowAPanel, {200, 30}},
    {"wider_than_the_screen", {200, 108, 1930, 348}, Screen, {0, 108}},
    {"taller_than_the_screen", {200, 108, 482, 1300}, Screen, {200, 0}},
    {"larger_than_a_panelled_screen", {200, 108, 1930, 1300}, BelowAPanel, {0, 30}},
    {"on_a_second_screen", {1400, 100, 482, 348}, RightScreen, {1400, 100}},
    {"over_a_second_screens_right_edge", {2000, 100, 482, 348}, RightScreen, {1822, 100}},
    {"left_of_a_second_screen", {1000, 100, 482, 348}, RightScreen, {1280, 100}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OnScreenCase; a failure then shows the case name.
void PrintTo(const OnScreenCase& test, std::ostream* out) { *out << test.Name; }

class OnScreenTest : public ::testing::TestWithParam<OnScreenCase> {};

}  // namespace

TEST_P(OnScreenTest, MovesInJustEnough)
{
    const OnScreenCase& test = GetParam();
    EXPECT_EQ(KeepOnScreen(test.Outer, test.Available), test.Expected);
}

// The names go into the test names as they are, so each must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Window, OnScreenTest, ::testing::ValuesIn(OnScreenCases),
                         [](const ::testing::TestParamInfo<OnScreenCase>& param) {
                             return std::string(param.param.Name);
                         });
