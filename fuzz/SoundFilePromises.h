#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orbidan::fuzz {

// What the readers of untrusted bytes promise, checked on one input. Each
// returns how the promise was broken, or nothing when it holds.

// A track that the MIDI reader accepts lasts from 0 to the longest track's
// milliseconds, exactly as long as a plain sum over its tempo map gives; one
// it refuses has a reason.
std::optional<std::string> BrokenTrackPromise(std::span<const std::uint8_t> bytes);

// A wave file that the effect check accepts for an output rate is decoded by
// SDL's wave decoder too, and converted as the mixer converts it to at least
// one frame at that rate.
std::optional<std::string> BrokenWavePromise(std::span<const std::uint8_t> bytes);

// For the fuzz targets: a broken promise is a finding.
void StopIfBroken(const std::optional<std::string>& broken);

}  // namespace orbidan::fuzz
