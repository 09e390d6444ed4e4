#pragma once

#include <cstdint>

#include "MediaPlayer.h"

namespace orbidan::test {

// Waits until the track has played the given milliseconds, as the audio clock
// counts them, within a bound generous for a loaded machine; true when it has.
// Under load the output may fall behind the wall clock, so the tests wait for
// this rather than sleep for a fixed time.
bool WaitUntilPlayed(const sound::MediaPlayer& player, std::int64_t milliseconds);

// Waits until the track leaves the Playing mode, at most the given seconds.
void WaitWhilePlaying(const sound::MediaPlayer& player, double limitSeconds);

}  // namespace orbidan::test
