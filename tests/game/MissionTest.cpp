/*
 * Tests how a mission's state is set up: the two creation halves, the first start, and a restart
 * in the middle of play. The tests call the rules directly on the fixture's State, then read back
 * the fields and the log that the recording view kept. Both creation halves run before the first
 * StartMission, while a restart is StartMission alone on a state already in use.
 */
#include <cstring>
#include <string>
#include <vector>

#include "GameFixture.h"

using namespace orbidan;
using Ops = std::vector<std::string>;

class Mission : public GameFixture {};

// Every field at a value no reset writes, so that a field a half forgets shows.
constexpr unsigned char Stale = 0x5A;

TEST_F(Mission, CreationResetInTwoHalvesEachResetsItsOwnFields)
{
    // Filling by bytes gives each one-byte field the value 0x5A. Score is wider than a byte, so it
    // is compared with the copy taken next instead of with Stale.
    std::memset(&State, Stale, sizeof State);
    const MissionState stale = State;

    InitMissionStateWall(State);
    for (auto cell : State.Wall) EXPECT_EQ(cell, 1);
    EXPECT_EQ(State.HitA, 0);
    EXPECT_EQ(State.HitB, 0);
    EXPECT_EQ(State.FreeA, 0);
    EXPECT_EQ(State.FreeB, 0);
    EXPECT_EQ(State.CaptureDelay, Stale);  // the second half has not run yet
    EXPECT_EQ(State.Score, stale.Score);
    EXPECT_EQ(State.LostBricks, Stale);
    EXPECT_EQ(State.Running, Stale);
    EXPECT_EQ(State.MissionActive, Stale);

    InitMissionStateCounters(State);
    EXPECT_EQ(State.CaptureDelay, 35);
    EXPECT_EQ(State.Score, 0);
    EXPECT_EQ(State.LostBricks, 0);
    EXPECT_EQ(State.Running, 0);
    EXPECT_EQ(State.MissionActive, 0);
    EXPECT_EQ(State.FreeA, 0);
    EXPECT_EQ(State.FreeB, 0);
    // Neither half writes these fields, so they still hold the fill after both have run.
    for (auto kept : {State.ColumnA, State.LevelA, State.ColumnB, State.LevelB, State.CountdownA, State.CountdownB,
                      State.PlayerPaused})
        EXPECT_EQ(kept, Stale);
    EXPECT_TRUE(View.Log.empty());
}

TEST_F(Mission, StartShowsTheWallHidesTheRaidersAndStartsTheTick)
{
    InitMissionStateWall(State);
    InitMissionStateCounters(State);
    StartMission(State, View);

    Ops expected;
    for (int i = 0; i < 40; ++i) expected.push_back("show " + std::to_string(i));
    expected.insert(expected.end(), {"hide 44", "hide 45", "hide 46", "hide 47", "enable Timer1"});
    EXPECT_EQ(View.Take(), expected);
    EXPECT_EQ(State.FreeA, 1);
    EXPECT_EQ(State.FreeB, 1);
    EXPECT_EQ(State.Running, 1);
    EXPECT_EQ(State.MissionActive, 1);
}

TEST_F(Mission, RestartKeepsSlotsAndTimer2ButResetsTheRest)
{
    StartFirstMission();
    // Forty ticks pass the first capture at tick 36, so the restart meets a wall that has already
    // lost bricks.
    Ticks(40);
    StandA(7, 1, 12);
    State.CountdownB = 9;
    State.ColumnB = 4;
    State.LevelB = 2;
    // The two hits set HitA and HitB, show both blasts and start Timer2, which gives the restart
    // something to clear and something to keep.
    Image44MouseDown(State, View);
    View.Pictures[Image45] = {true, RaiderLeft(4), RaiderTop(2)};
    Image45MouseDown(State, View);
    State.Wall[3] = 0;
    State.LostBricks = 30;
    State.CaptureDelay = 15;
    State.Running = 0;  // paused

    StartMission(State, View);

    EXPECT_EQ(State.ColumnA, 7);
    EXPECT_EQ(State.LevelA, 1);
    EXPECT_EQ(State.CountdownA, 12);
    EXPECT_EQ(State.ColumnB, 4);
    EXPECT_EQ(State.LevelB, 2);
    EXPECT_EQ(State.CountdownB, 9);
    EXPECT_EQ(State.HitA, 0);
    EXPECT_EQ(State.HitB, 0);
    EXPECT_EQ(State.Score, 0);
    EXPECT_EQ(State.LostBricks, 0);
    EXPECT_EQ(State.CaptureDelay, 35);
    EXPECT_EQ(State.Running, 1);
    EXPECT_EQ(State.Wall[3], 1);
    EXPECT_FALSE(View.Pictures[Image46].Shown);
    EXPECT_FALSE(View.Pictures[Image47].Shown);
    EXPECT_TRUE(View.Timer2);  // a running blast timer keeps running
    EXPECT_TRUE(View.Timer1);
}
