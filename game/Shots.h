#pragma once

#include "GameView.h"
#include "MissionState.h"

namespace orbidan {

// A press on raider A or B: shot sound, blast in the raider's place, Timer2 on,
// one point. Tests no flag: a shown raider scores in every phase.
void Image44MouseDown(MissionState& state, GameView& view);
void Image45MouseDown(MissionState& state, GameView& view);

// Any other press on the field: only the shot sound.
void FormMouseDown(GameView& view);

// Timer2 (300 ms): ends every showing blast, frees its slot, and wins the
// mission once the score has reached 999.
void Timer2Timer(MissionState& state, GameView& view);

}  // namespace orbidan
