#pragma once

#include <cstdint>

#include "Caption.h"
#include "GameView.h"
#include "MissionState.h"
#include "RandomBelow.h"

namespace orbidan {

// One tick of Timer1 (every 55 ms): place raiders on free slots, end a lost
// mission, keep the music going, write the score, shorten the capture delay,
// count down, let raiders take bricks, recount and write the bricks left.
void Timer1Timer(MissionState& state, ColumnDraw& draw, GameView& view);

Caption ScoreCaption(std::int32_t score);  // "Skóre: 007"
Caption BricksCaption(int bricksLeft);     // "Cihly: 05"

}  // namespace orbidan
