/*
 * Drives a mission tick by tick through GameFixture and checks the mission state together with the
 * log of operations that the view records. Raider slots A and B draw their columns from one
 * repeatable sequence, so the expected places follow from how many draws came before. Some tests
 * let a mission run from its start; others write the state by hand just before a tick, which
 * brings a capture, a shorter delay or the loss within reach at once. View.Take() hands over the
 * log and empties it, so a call before the tick under test drops what the setup recorded.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"

using namespace orbidan;
using Ops = std::vector<std::string>;

namespace {

bool Contains(const Ops& ops, const std::string& op) { return std::find(ops.begin(), ops.end(), op) != ops.end(); }

}  // namespace

class RaidTick : public GameFixture {};

TEST_F(RaidTick, FirstMissionOfARunTickByTick)
{
    StartFirstMission();

    Tick();  // both slots draw 0, each equal to the other's column
    EXPECT_EQ(View.Take(), (Ops{"loop", "caption Skóre: 000", "caption Cihly: 40"}));

    Tick();  // A on column 8, B on column 2, both on the top row
    // A raider's left is 48 pixels per column, so column 8 gives 384; its top is 90 plus 24 per
    // level.
    EXPECT_EQ(View.Take(), (Ops{"left 44 384", "top 44 90", "show 44", "left 45 96", "top 45 90", "show 45", "loop",
                                "caption Skóre: 000", "caption Cihly: 40"}));

    Ticks(33);
    // Placement restarted the count, so it reads 1 after tick 2 and 34 after tick 35; the capture
    // comes when it equals the delay of 35.
    EXPECT_EQ(State.CountdownA, 34);
    EXPECT_EQ(TakenCells(), 0);
    View.Take();

    Tick();  // tick 36: both raiders take their bricks
    // The score is written before the captures and the bricks after them, so the caption already
    // shows 38. Each capture hides the brick, the raider and the blast picture, slot A first.
    EXPECT_EQ(View.Take(), (Ops{"loop", "caption Skóre: 000", "hide 8", "hide 44", "hide 46", "hide 2", "hide 45",
                                "hide 47", "caption Cihly: 38"}));
    EXPECT_EQ(State.Wall[WallIndex(8, 0)], 0);
    EXPECT_EQ(State.Wall[WallIndex(2, 0)], 0);
    EXPECT_EQ(State.LostBricks, 2);
    EXPECT_EQ(State.FreeA, 1);
    EXPECT_EQ(State.FreeB, 1);

    // B's raider is gone but its column still blocks A: a draw equal to the other slot's last
    // column places nothing, yet is stored as the slot's own column.
    Tick();  // tick 37: A draws 2, the column B last drew; B goes to column 6
    EXPECT_EQ(State.ColumnA, 2);
    EXPECT_EQ(State.FreeA, 1);
    const Ops tick37 = View.Take();
    EXPECT_EQ(Ops(tick37.begin(), tick37.begin() + 3), (Ops{"left 45 288", "top 45 90", "show 45"}));

    Tick();  // tick 38: A goes to column 3
    const Ops tick38 = View.Take();
    EXPECT_EQ(Ops(tick38.begin(), tick38.begin() + 3), (Ops{"left 44 144", "top 44 90", "show 44"}));
    EXPECT_EQ(State.FreeA, 0);
}

TEST_F(RaidTick, SecondMissionContinuesTheDraw)
{
    StartFirstMission();
    Tick();  // draws 0, 0
    StartMission(State, View);
    View.Take();
    Tick();  // draws 8, 2 as the second tick of a fresh run would
    EXPECT_EQ(State.ColumnA, 8);
    EXPECT_EQ(State.ColumnB, 2);
    EXPECT_TRUE(View.Pictures[Image44].Shown);
    EXPECT_TRUE(View.Pictures[Image45].Shown);
}

// Both slots free at one tick: slot B compares its draw with the column that
// slot A has drawn a moment before, at this very tick.
struct PlacementCase {
    const char* Name;
    int DrawsBefore;       // draws of the run already made: 0, 0, 8, 2, 2, 6, ...
    std::uint8_t ColumnA;  // last draws before the tick
    std::uint8_t ColumnB;
    int PlacedA;  // column the raider stands on after the tick; -1 for none
    int PlacedB;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.Name; }

class BothSlotsDraw : public GameFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(BothSlotsDraw, SlotBComparesWithTheColumnSlotADrewAtThisTick)
{
    const PlacementCase& c = GetParam();
    StartFirstMission();
    // Discards draws so that the tick starts at a chosen point of the sequence; after 2 of them
    // the next are 8 and 2.
    for (int i = 0; i < c.DrawsBefore; ++i) Draw.RandomBelow(WallColumns);
    State.ColumnA = c.ColumnA;
    State.ColumnB = c.ColumnB;

    Tick();

    const struct {
        int Placed;
        int Image;
        std::uint8_t Free;
    } slots[] = {{c.PlacedA, Image44, State.FreeA}, {c.PlacedB, Image45, State.FreeB}};
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.Image);
        EXPECT_EQ(View.Pictures[slot.Image].Shown, slot.Placed >= 0);
        EXPECT_EQ(slot.Free, slot.Placed >= 0 ? 0 : 1);
        if (slot.Placed >= 0) {
            EXPECT_EQ(View.Pictures[slot.Image].Left, RaiderLeft(slot.Placed));
        }
    }
}

// In the second case A moves from column 2 to 8 first, so B's draw of 2 is accepted. In the third
// A draws 2, which is B's column, and stands nowhere, yet B's own draw of 2 is refused because
// ColumnA is now 2.
INSTANTIATE_TEST_SUITE_P(Draws, BothSlotsDraw,
                         ::testing::Values(PlacementCase{"BothDrawTheSameColumn", 0, 7, 5, 0, -1},
                                           PlacementCase{"BDrawsTheColumnALeftAtThisTick", 2, 2, 5, 8, 2},
                                           PlacementCase{"ADrawThatPlacedNothingStillBlocksB", 3, 7, 2, -1, -1}),
                         [](const ::testing::TestParamInfo<PlacementCase>& param) {
                             return std::string(param.param.Name);
                         });

TEST_F(RaidTick, RaidersNeverStandInOneColumnThroughALostMission)
{
    StartFirstMission();
    // Nobody shoots, so captures go on until the loss clears MissionActive; the loop relies on
    // that to end.
    while (State.MissionActive == 1) {
        Tick();
        if (View.Pictures[Image44].Shown && View.Pictures[Image45].Shown) {
            ASSERT_NE(View.Pictures[Image44].Left, View.Pictures[Image45].Left) << "both raiders on one brick";
        }
    }
}

TEST_F(RaidTick, RaiderStandsOnTheTopMostBrickLeft)
{
    StartFirstMission();
    Tick();
    // The first tick used up the draws 0 and 0, so A now draws 8 and finds its two upper bricks
    // gone: level 2, top 90 + 2 * 24 = 138.
    State.Wall[WallIndex(8, 0)] = 0;
    State.Wall[WallIndex(8, 1)] = 0;
    Tick();
    EXPECT_EQ(State.LevelA, 2);
    EXPECT_EQ(View.Pictures[Image44].Left, 384);
    EXPECT_EQ(View.Pictures[Image44].Top, 138);
}

TEST_F(RaidTick, EmptyColumnPlacesNothingAndKeepsTheLevel)
{
    StartFirstMission();
    Tick();
    State.LevelA = 3;
    for (int level = 0; level < WallLevels; ++level) State.Wall[WallIndex(8, level)] = 0;
    Tick();
    EXPECT_EQ(State.ColumnA, 8);
    EXPECT_EQ(State.LevelA, 3);
    EXPECT_EQ(State.FreeA, 1);
    EXPECT_FALSE(View.Pictures[Image44].Shown);
    EXPECT_EQ(State.CountdownA, 2);  // a waiting slot counts too
}

struct DelayCase {
    std::int32_t Score;
    std::uint8_t Before;
    std::uint8_t After;
};

class CaptureDelayRule : public GameFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(CaptureDelayRule, ChangesOnlyAtTheExactScore)
{
    StartFirstMission();
    State.Score = GetParam().Score;
    State.CaptureDelay = GetParam().Before;
    Tick();
    EXPECT_EQ(State.CaptureDelay, GetParam().After);
}

// A tick that sees the exact score sets a fixed delay: 30 at 100, 25 at 300, 20 at 500, 15 at 800.
// It is no step down from the old value: at 300 a delay of 35 becomes 25 directly. A score of 101
// changes nothing.
INSTANTIATE_TEST_SUITE_P(ByScore, CaptureDelayRule,
                         ::testing::Values(DelayCase{0, 35, 35}, DelayCase{99, 35, 35}, DelayCase{100, 35, 30},
                                           DelayCase{100, 30, 30}, DelayCase{101, 35, 35}, DelayCase{299, 30, 30},
                                           DelayCase{300, 30, 25}, DelayCase{300, 35, 25}, DelayCase{500, 25, 20},
                                           DelayCase{800, 20, 15}, DelayCase{801, 20, 20}, DelayCase{999, 15, 15},
                                           DelayCase{1000, 35, 35}));

TEST_F(RaidTick, TwoHitsBetweenTicksSkipTheStep)
{
    StartFirstMission();
    State.Score = 99;
    Tick();
    State.Score = 101;
    Tick();
    EXPECT_EQ(State.CaptureDelay, 35);
}

TEST_F(RaidTick, CountdownPastTheNewDelayWrapsBeforeItCaptures)
{
    StartFirstMission();
    StandA(5, 0, 33);
    ParkB(9);
    State.Score = 100;
    Tick();  // the delay falls to 30 while the countdown becomes 34
    EXPECT_EQ(State.CaptureDelay, 30);
    EXPECT_EQ(State.CountdownA, 34);
    // A capture needs the countdown to equal the delay, and 34 is already past 30. The 8-bit
    // countdown must go round: 34 + 251 = 285, which wraps to 285 - 256 = 29, and one more tick
    // makes 30.
    Ticks(251);
    EXPECT_EQ(State.Wall[WallIndex(5, 0)], 1);
    EXPECT_EQ(State.CountdownA, 29);
    Tick();
    EXPECT_EQ(State.Wall[WallIndex(5, 0)], 0);
    EXPECT_EQ(State.FreeA, 1);
}

struct WaitingCaptureCase {
    bool CellStands;
    int OtherCellsTaken;      // taken from the wall's last index down, at most 37
    std::uint8_t LostBefore;  // as the previous tick counted
    std::uint8_t LostAfter;
};

void PrintTo(const WaitingCaptureCase& c, std::ostream* out)
{
    *out << (c.CellStands ? "cell stands, " : "cell taken, ") << c.OtherCellsTaken << " others taken, lost "
         << int{c.LostBefore} << " -> " << int{c.LostAfter};
}

class WaitingSlotCapture : public GameFixture, public ::testing::WithParamInterface<WaitingCaptureCase> {};

// Taking a cell that is already empty loses no brick: the tick recounts the wall.
TEST_P(WaitingSlotCapture, TakesTheCellOfItsLastDrawAndLevel)
{
    const WaitingCaptureCase& c = GetParam();
    StartFirstMission();
    ParkB(0);  // the next draw of A (0) falls on B's column and places nothing
    State.FreeA = 1;
    State.LevelA = 2;
    // One tick makes this 35, the delay, so the free slot captures although no raider stands in
    // it.
    State.CountdownA = 34;
    State.Wall[WallIndex(0, 2)] = c.CellStands ? 1 : 0;
    View.Pictures[BrickImage(0, 2)].Shown = c.CellStands;
    // Taking at most 37 of the 40 cells leaves the first three indices alone; the tested cell must
    // be one of them for the count to rise from 37 to 38.
    for (int i = 0; i < c.OtherCellsTaken; ++i) State.Wall[WallCells - 1 - i] = 0;
    State.LostBricks = c.LostBefore;
    View.Take();

    Tick();

    EXPECT_EQ(State.ColumnA, 0);
    EXPECT_EQ(State.CountdownA, 35);
    EXPECT_EQ(State.Wall[WallIndex(0, 2)], 0);
    EXPECT_FALSE(View.Pictures[BrickImage(0, 2)].Shown);
    EXPECT_TRUE(Contains(View.Log, "hide 44"));
    EXPECT_TRUE(Contains(View.Log, "hide 46"));
    EXPECT_EQ(State.FreeA, 1);
    // With the cell already taken and a count of 1 the result stays 1, where an increment would
    // give 2; a stale count of 0 becomes 1.
    EXPECT_EQ(State.LostBricks, c.LostAfter);
    EXPECT_EQ(View.Label2, test::CzechWords(BricksCaption(WallCells - c.LostAfter)));

    Tick();
    // A tick acts on the count left by the tick before. The loss needs 39, and the cases listed
    // stop at 38.
    EXPECT_EQ(State.MissionActive, c.LostAfter < 39 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cell, WaitingSlotCapture,
                         ::testing::Values(WaitingCaptureCase{true, 0, 0, 1}, WaitingCaptureCase{false, 0, 0, 1},
                                           WaitingCaptureCase{false, 0, 1, 1}, WaitingCaptureCase{true, 37, 37, 38},
                                           WaitingCaptureCase{false, 37, 38, 38}));

TEST_F(RaidTick, CaptureDuringABlast)
{
    StartFirstMission();
    StandA(3, 2, 30);
    ParkB(9);
    State.Score = 99;
    Image44MouseDown(State, View);  // the hit that makes the score 100
    // The blast picture takes the raider's left, 3 * 48 = 144, and stands 10 pixels above its top
    // of 138.
    EXPECT_EQ(View.Pictures[Image46].Left, 144);
    EXPECT_EQ(View.Pictures[Image46].Top, 128);
    View.Take();

    Tick();  // the delay becomes exactly the frozen countdown
    // The hit holds the countdown at 30, but it is still compared with the delay, which the score
    // of 100 has just set to 30.
    EXPECT_EQ(State.CaptureDelay, 30);
    EXPECT_EQ(State.Wall[WallIndex(3, 2)], 0);
    EXPECT_FALSE(View.Pictures[BrickImage(3, 2)].Shown);
    EXPECT_FALSE(View.Pictures[Image46].Shown);
    EXPECT_EQ(State.FreeA, 1);
    EXPECT_EQ(State.HitA, 1);

    Tick();  // a new raider stands on column 0, but does not count down
    EXPECT_EQ(State.FreeA, 0);
    EXPECT_TRUE(View.Pictures[Image44].Shown);
    Tick();
    EXPECT_EQ(State.CountdownA, 0);

    Timer2Timer(State, View);
    EXPECT_EQ(State.HitA, 0);
    EXPECT_EQ(State.FreeA, 1);
    EXPECT_FALSE(View.Timer2);
}

TEST_F(RaidTick, LossSequenceAtThirtyNineAndForty)
{
    for (int lost : {39, 40}) {
        SCOPED_TRACE(lost);
        // State and view start over for each count, as a loss leaves MissionActive at 0 and the
        // timers off. With both slots occupied and frozen by a blast, neither draws nor counts, so
        // the log holds the loss and the captions alone.
        State = {};
        View = test::RecordingView{};
        StartFirstMission();
        ParkB(9);
        State.FreeA = 0;
        State.HitA = 1;
        for (int i = 0; i < lost; ++i) State.Wall[i] = 0;
        State.LostBricks = static_cast<std::uint8_t>(lost);

        Tick();

        EXPECT_EQ(View.Take(), (Ops{"disable Timer1", "disable Timer2", "cursor 0", "effect wait poison.wav",
                                    "music mash.mid", "show Form3", "loop", "caption Skóre: 000",
                                    lost == 39 ? "caption Cihly: 01" : "caption Cihly: 00"}));
        EXPECT_EQ(State.Running, 0);
        EXPECT_EQ(State.MissionActive, 0);
        EXPECT_FALSE(View.Timer1);
        EXPECT_FALSE(View.Timer2);
    }
}

TEST_F(RaidTick, LosingTickPlacesItsRaiderBeforeTheLoss)
{
    StartFirstMission();
    ParkB(9);
    for (int i = 0; i < 39; ++i) State.Wall[i] = 0;
    State.Wall[WallIndex(0, 3)] = 1;  // A's next draw, column 0, finds its bottom brick
    State.Wall[WallIndex(9, 3)] = 0;
    State.LostBricks = 39;

    Tick();

    const Ops ops = View.Take();
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(Ops(ops.begin(), ops.begin() + 4), (Ops{"left 44 0", "top 44 162", "show 44", "disable Timer1"}));
    EXPECT_TRUE(View.Pictures[Image44].Shown);  // left standing after the loss
    EXPECT_EQ(State.MissionActive, 0);
}

TEST_F(RaidTick, LosingTickStillTakesTheLastBrick)
{
    StartFirstMission();
    for (int i = 0; i < WallCells; ++i) State.Wall[i] = 0;
    State.Wall[WallIndex(6, 3)] = 1;
    State.LostBricks = 39;
    // One tick brings the countdown to 35, so the capture falls in the very tick in which the
    // count of 39 starts the loss.
    StandA(6, 3, 34);
    ParkB(9);

    Tick();

    EXPECT_EQ(State.LostBricks, 40);
    EXPECT_EQ(View.Label2, "Cihly: 00");
    EXPECT_EQ(State.MissionActive, 0);
}

TEST_F(RaidTick, NoLossBelowThirtyNine)
{
    StartFirstMission();
    for (int i = 0; i < 38; ++i) State.Wall[i] = 0;
    State.LostBricks = 38;
    Tick();
    EXPECT_EQ(State.MissionActive, 1);
    EXPECT_TRUE(View.Timer1);
}

TEST_F(RaidTick, FailingTrackChangeEndsTheLosingTick)
{
    StartFirstMission();
    Tick();
    Tick();
    const std::string label1 = View.Label1;
    State.LostBricks = 39;
    // The caption does not show this score yet, so an unchanged Label1 proves that the tick
    // stopped before writing it.
    State.Score = 5;
    View.FailMusic = true;
    View.Take();

    EXPECT_THROW(Tick(), std::runtime_error);

    const Ops ops = View.Take();
    EXPECT_EQ(ops.back(), "music mash.mid");
    EXPECT_FALSE(Contains(ops, "show Form3"));
    EXPECT_FALSE(Contains(ops, "loop"));
    EXPECT_EQ(View.Label1, label1);
    // The mission was already switched off and the timers stopped when the music failed, so the
    // exception leaves no mission running.
    EXPECT_EQ(State.Running, 0);
    EXPECT_EQ(State.MissionActive, 0);
    EXPECT_FALSE(View.Timer1);
    EXPECT_FALSE(View.Timer2);
}
