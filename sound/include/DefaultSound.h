#pragma once

#include <cstdint>
#include <vector>

namespace orbidan::sound {

// The game's own default sound, played in place of an effect file that cannot
// be found or decoded: a short two-note chime, as wave file bytes.
std::vector<std::uint8_t> DefaultSoundWave();

}  // namespace orbidan::sound
