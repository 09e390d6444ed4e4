#pragma once

namespace orbidan::badfiles {

// Whether the mixer's effect channel holds the game's default chime: the
// samples of the default sound as the mixer decodes them.
bool EffectChannelHoldsTheDefaultChime();

}  // namespace orbidan::badfiles
