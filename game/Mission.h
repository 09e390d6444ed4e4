#pragma once

#include "GameView.h"
#include "MissionState.h"

namespace orbidan {

// The reset at the creation of the main window, in its two halves; the music
// is started between them.
void InitMissionStateWall(MissionState& state);      // wall whole, Hit and Free flags 0
void InitMissionStateCounters(MissionState& state);  // delay 35, score, losses, flags 0

// A new mission: wall and pictures reset, both slots waiting, Timer1 on.
// Slot columns, levels, countdowns and Timer2 carry over.
void StartMission(MissionState& state, GameView& view);

}  // namespace orbidan
