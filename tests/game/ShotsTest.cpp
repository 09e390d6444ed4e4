/*
 * Tests the mouse and blast handlers. A hit on a raider scores and swaps its picture for a blast,
 * and Timer2Timer later ends the blast, frees the slot and checks for the win. The win is
 * therefore found at the end of a blast and not at the click. Slot A is handled before slot B in
 * the same event, so what happens in A's branch decides whether B's runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"

using namespace orbidan;
using Ops = std::vector<std::string>;

class Shots : public GameFixture {};

TEST_F(Shots, HitShowsTheBlastInTheRaidersPlace)
{
    StartFirstMission();
    StandA(3, 2, 10);

    Image44MouseDown(State, View);

    // The blast takes the raider's left edge and stands 10 pixels higher: 138 - 10 = 128.
    EXPECT_EQ(View.Take(),
              (Ops{"effect bomb2.wav", "hide 44", "top 46 128", "left 46 144", "show 46", "enable Timer2"}));
    EXPECT_EQ(State.HitA, 1);
    EXPECT_EQ(State.Score, 1);
}

TEST_F(Shots, HitOnRaiderBUsesItsOwnPictures)
{
    StartFirstMission();
    // Only the picture is placed and the slot's column and level are left alone, because the blast
    // takes its place from the picture.
    View.Pictures[Image45] = {true, 432, 162};

    Image45MouseDown(State, View);

    EXPECT_EQ(View.Take(),
              (Ops{"effect bomb2.wav", "hide 45", "top 47 152", "left 47 432", "show 47", "enable Timer2"}));
    EXPECT_EQ(State.HitB, 1);
    EXPECT_EQ(State.HitA, 0);
}

TEST_F(Shots, HitFreezesTheCountdownSoTheBrickStays)
{
    StartFirstMission();
    StandA(4, 0, 34);  // would take its brick at the next tick
    ParkB(9);
    Image44MouseDown(State, View);
    Tick();
    // Without the hit the countdown would have become 35 here, equal to the delay.
    EXPECT_EQ(State.CountdownA, 34);
    EXPECT_EQ(State.Wall[WallIndex(4, 0)], 1);
}

TEST_F(Shots, MissOnlySounds)
{
    StartFirstMission();
    const MissionState before = State;
    FormMouseDown(View);
    EXPECT_EQ(View.Take(), (Ops{"effect bomb2.wav"}));
    EXPECT_EQ(State.Score, before.Score);
}

TEST_F(Shots, EndOfBlastFreesTheSlotAndStopsTimer2)
{
    StartFirstMission();
    StandA(1, 0, 3);
    Image44MouseDown(State, View);
    View.Take();

    Timer2Timer(State, View);

    EXPECT_EQ(View.Take(), (Ops{"hide 46", "disable Timer2"}));
    EXPECT_EQ(State.HitA, 0);
    EXPECT_EQ(State.FreeA, 1);
}

// Timer2 is stopped only in the branch of a slot that was hit, so without a blast it stays on.
TEST_F(Shots, Timer2WithoutBlastChangesNothing)
{
    StartFirstMission();
    View.Timer2 = true;
    Timer2Timer(State, View);
    EXPECT_TRUE(View.Take().empty());
    EXPECT_TRUE(View.Timer2);
}

// What a win adds to the log. The branch that found it hides its blast before this and disables
// Timer2 once more after it.
const Ops Victory = {"disable Timer1", "disable Timer2",    "effect wait victory.wav",
                     "cursor 0",       "music lambada.mid", "show Form4"};

TEST_F(Shots, HitAt998WinsAtTheEndOfItsBlast)
{
    StartFirstMission();
    StandA(2, 1, 0);
    State.Score = 998;
    Image44MouseDown(State, View);
    View.Take();

    Timer2Timer(State, View);

    Ops expected{"hide 46"};
    expected.insert(expected.end(), Victory.begin(), Victory.end());
    expected.push_back("disable Timer2");
    EXPECT_EQ(View.Take(), expected);
    EXPECT_EQ(State.MissionActive, 0);
    EXPECT_EQ(State.Running, 0);
    EXPECT_EQ(State.FreeA, 1);
}

TEST_F(Shots, TwoBlastsAtTheWinningEventRunTheVictoryTwice)
{
    // The two hits bring the score to 999 or 1000 before the blast timer runs, so both branches
    // see a winning score. The 1000 shows that the win is not tied to exactly 999.
    for (std::int32_t startScore : {997, 998}) {
        SCOPED_TRACE(startScore);
        State = {};
        View = test::RecordingView{};
        StartFirstMission();
        State.Score = startScore;
        View.Pictures[Image44] = {true, 0, 90};
        View.Pictures[Image45] = {true, 96, 90};
        Image44MouseDown(State, View);
        Image45MouseDown(State, View);
        View.Take();

        Timer2Timer(State, View);

        Ops expected{"hide 46"};
        expected.insert(expected.end(), Victory.begin(), Victory.end());
        expected.insert(expected.end(), {"disable Timer2", "hide 47"});
        expected.insert(expected.end(), Victory.begin(), Victory.end());
        expected.push_back("disable Timer2");
        EXPECT_EQ(View.Take(), expected);
    }
}

TEST_F(Shots, FailingTrackChangeInTheVictoryStopsTheEvent)
{
    StartFirstMission();
    State.Score = 998;
    View.Pictures[Image44] = {true, 0, 90};
    View.Pictures[Image45] = {true, 96, 90};
    Image44MouseDown(State, View);
    Image45MouseDown(State, View);
    // A hit slot is freed only after the victory has run. Starting from 0 makes it visible that
    // the exception came before that step.
    State.FreeA = 0;
    State.FreeB = 0;
    View.FailMusic = true;
    View.Take();

    EXPECT_THROW(Timer2Timer(State, View), std::runtime_error);

    const Ops ops = View.Take();
    EXPECT_EQ(ops.back(), "music lambada.mid");
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "show Form4"), 0);
    EXPECT_EQ(State.FreeA, 0);
    EXPECT_EQ(State.HitB, 1);  // slot B's branch did not run
    EXPECT_TRUE(View.Pictures[Image47].Shown);
    EXPECT_EQ(State.MissionActive, 0);
    EXPECT_EQ(State.Running, 0);
    EXPECT_FALSE(View.Timer1);
    EXPECT_FALSE(View.Timer2);
}

// The handlers do not look at MissionActive, so a raider left on the wall after the end can still
// be hit, and its blast can still bring the victory.
TEST_F(Shots, RaiderLeftStandingAfterTheEndStillScoresAndWins)
{
    StartFirstMission();
    State.Score = 999;
    State.MissionActive = 0;
    State.Running = 0;
    View.Timer1 = false;
    View.Pictures[Image45] = {true, 48, 114};
    Image45MouseDown(State, View);
    EXPECT_EQ(State.Score, 1000);
    View.Take();
    Timer2Timer(State, View);
    const Ops ops = View.Take();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "show Form4"), 1);
}
