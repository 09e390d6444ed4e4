#pragma once

#include <cstdint>

namespace orbidan::sound {

// The clock of the audio output: the sample frames the mixer has produced since
// it was opened; it stands while the sound device is lost. Tracks are timed by
// it, so a track's position is what has been played, whatever the
// user-interface thread is doing.
class AudioClock {
public:
    static void Start();   // after the mixer has opened
    static void Resume();  // after the mixer was reopened in the same format: counts on
    static void Stop();    // before the mixer closes
    static std::int64_t Milliseconds();
};

}  // namespace orbidan::sound
