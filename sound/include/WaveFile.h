#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orbidan::sound {

// The bytes of a mono 16-bit PCM wave file holding the given samples.
std::vector<std::uint8_t> MakeWaveFile(std::span<const std::int16_t> samples, int sampleRate);

// Whether the bytes are a whole wave file of a kind the mixer decodes when it
// plays at outputRate: integer PCM of 8, 16, 24 or 32 bits or 32-bit float
// samples (plain or in the extensible header), 1 to 8 channels at 1 kHz to
// 384 kHz, the format chunk before enough whole frames of samples to make at
// least one frame at outputRate, and every chunk up to them inside the RIFF
// chunk and the RIFF chunk inside the bytes.
bool IsPlayableWaveFile(std::span<const std::uint8_t> bytes, int outputRate);

// How long such a file sounds; nothing when it is not one.
std::optional<std::int64_t> PlayableWaveLengthMs(std::span<const std::uint8_t> bytes, int outputRate);

}  // namespace orbidan::sound
