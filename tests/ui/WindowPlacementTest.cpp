// Placing a top-level window by its outer corner, wholly on the screen: on the
// offscreen platform, whose one screen of 800 x 800 has no panels and whose
// windows have thin frames.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "WindowPlacement.h"

using orbidan::ui::FixInPlace;

namespace {

// QRect::right() and bottom() give the last pixel inside, here 799, not 800.
const QRect OffscreenScreen{0, 0, 800, 800};

// Stands for a corner that depends on the frame's thickness and is worked out only once the window
// is shown. No case expects a real coordinate of -1.
constexpr int Flush = -1;  // the frame's far side on the screen's far edge

struct PlacementCase {
    const char* Name;
    QPoint Described;
    QSize Size;
    QPoint Expected;  // the frame's top-left corner
};

// Size is the window without its frame. At x = 700 a width of 480 would reach 1180 on a screen 800
// wide, so the window has to move left; one of 900 x 900 cannot fit and goes to the corner (0, 0).
const PlacementCase PlacementCases[] = {
    {"fits_where_described", {200, 108}, {480, 323}, {200, 108}},
    {"over_the_right_and_bottom_edges", {700, 700}, {480, 323}, {Flush, Flush}},
    {"over_the_right_edge_only", {700, 108}, {480, 323}, {Flush, 108}},
    {"off_the_left_and_top_edges", {-200, -100}, {480, 323}, {0, 0}},
    {"larger_than_the_screen", {100, 100}, {900, 900}, {0, 0}},
};

void PrintTo(const PlacementCase& test, std::ostream* out) { *out << test.Name; }

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    // The expected corners hold for this screen alone, so on another platform or screen size each
    // test stops here with a clear reason.
    void SetUp() override { ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), OffscreenScreen); }
};

void ShowPlaced(QWidget& window, QSize size, QPoint described)
{
    window.resize(size);
    FixInPlace(window, described);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

}  // namespace

TEST_P(WindowPlacementTest, ShowsTheWindowWhollyOnTheScreen)
{
    const PlacementCase& test = GetParam();
    QWidget window;
    ShowPlaced(window, test.Size, test.Described);
    const QRect frame = window.frameGeometry();
    // right() is 799, so the 1 added back makes this 800 less the frame's width, where the frame
    // just touches the edge.
    EXPECT_EQ(frame.x(), test.Expected.x() == Flush ? OffscreenScreen.right() - frame.width() + 1 : test.Expected.x());
    EXPECT_EQ(frame.y(),
              test.Expected.y() == Flush ? OffscreenScreen.bottom() - frame.height() + 1 : test.Expected.y());
    // Placing may move the window but not shrink it, even when it is larger than the screen.
    EXPECT_EQ(window.size(), test.Size);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowPlacementTest, ::testing::ValuesIn(PlacementCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& param) {
                             return std::string(param.param.Name);
                         });

// As a TEST_F it gets the fixture's screen check but no parameter, so GetParam must not be called
// here.
TEST_F(WindowPlacementTest, KeepsWhereThePlayerMovedItWhenShownAgain)
{
    QWidget window;
    ShowPlaced(window, {480, 323}, {200, 108});
    // A place that the first showing would have corrected, as the window hangs over both far
    // edges. Were it placed again on the second show, the corner would change.
    window.move(700, 700);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(700, 700));
}
