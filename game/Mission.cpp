/*
 * Sets the mission state to its starting values in two halves, and starts a mission by running
 * both and then raising the flags they clear.
 */
#include "Mission.h"

namespace orbidan {

namespace {

constexpr std::uint8_t StartingCaptureDelay = 35;

}  // namespace

void InitMissionStateWall(MissionState& s)
{
    for (auto& cell : s.Wall) cell = 1;
    s.HitA = 0;
    s.HitB = 0;
    s.FreeA = 0;
    s.FreeB = 0;
}

void InitMissionStateCounters(MissionState& s)
{
    s.CaptureDelay = StartingCaptureDelay;
    s.Score = 0;
    s.LostBricks = 0;
    s.Running = 0;
    s.MissionActive = 0;
}

void StartMission(MissionState& s, GameView& view)
{
    for (int image = 0; image < WallCells; ++image) view.ShowImage(image);
    for (int image : {Image44, Image45, Image46, Image47}) view.HideImage(image);
    InitMissionStateWall(s);
    InitMissionStateCounters(s);
    // Must follow both halves, which zero these four flags; a free slot lets the next tick place a
    // raider.
    s.FreeA = 1;
    s.FreeB = 1;
    s.Running = 1;
    s.MissionActive = 1;
    view.EnableTimer(Timer::Timer1);
}

}  // namespace orbidan
