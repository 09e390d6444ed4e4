#pragma once

#include "GameView.h"
#include "MissionState.h"

namespace orbidan {

// The reset at the creation of the main window, in its two halves; the music
// is started between them.
void InitMissionStateWall(MissionState& state);      // wall whole, Hit and Free flags 0
void InitMissionStateCounters(MissionState& state);  // delay 35, score, losses, flags 0

// A new mission: the bricks shown, the raiders and blasts hidden, both halves
// of the reset, then both slots waiting, the mission running and Timer1 on.
// Slot columns, levels, countdowns and Timer2 carry over.
void StartMission(MissionState& state, GameView& view);

}  // namespace orbidan
