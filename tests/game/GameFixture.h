#pragma once

#include <gtest/gtest.h>

#include "Mission.h"
#include "RaidTick.h"
#include "RecordingView.h"
#include "Shots.h"

// A program run as the rules see it: a fresh state, a fresh column draw and a view.
class GameFixture : public ::testing::Test {
protected:
    orbidan::MissionState State{};
    orbidan::ColumnDraw Draw;
    orbidan::test::RecordingView View;

    // The creation of the main window followed by "Začít misi".
    void StartFirstMission()
    {
        orbidan::InitMissionStateWall(State);
        orbidan::InitMissionStateCounters(State);
        orbidan::StartMission(State, View);
        View.Take();
    }

    void Tick() { orbidan::Timer1Timer(State, Draw, View); }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) Tick();
    }

    // Puts raider A on (column, level) as a tick would have.
    void StandA(int column, int level, int countdown)
    {
        State.ColumnA = static_cast<std::uint8_t>(column);
        State.LevelA = static_cast<std::uint8_t>(level);
        State.FreeA = 0;
        State.HitA = 0;
        State.CountdownA = static_cast<std::uint8_t>(countdown);
        View.Pictures[orbidan::Image44] = {true, orbidan::RaiderLeft(column), orbidan::RaiderTop(level)};
    }

    // Keeps slot B out of the way: standing, frozen by a blast, far from any delay.
    void ParkB(int column)
    {
        State.ColumnB = static_cast<std::uint8_t>(column);
        State.FreeB = 0;
        State.HitB = 1;
        State.CountdownB = 200;
    }

    int TakenCells() const
    {
        int taken = 0;
        for (auto cell : State.Wall) taken += cell == 0;
        return taken;
    }
};
