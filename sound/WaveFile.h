#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orbidan::sound {

// The bytes of a mono 16-bit PCM wave file holding the given samples.
std::vector<std::uint8_t> MakeWaveFile(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace orbidan::sound
