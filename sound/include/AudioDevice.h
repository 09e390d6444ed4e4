#pragma once

namespace orbidan::sound {

// Opens SDL's audio subsystem and the mixer for the program's lifetime, and
// keeps them open while sound servers come and go (OutputWatch.h). With no
// usable sound device it falls back to a silent output (said once on standard
// error), so effects and tracks behave the same, unheard, until a device opens.
// Devices may nest: the first one opens the output, the last one closes it,
// together with any track and effect still holding mixer resources.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Silent() const;  // on the silent fallback now
};

// For programs that play the game with nobody listening, such as the tests and
// the screenshot: the outputs opened from now on are SDL's silent one, unless
// SDL_AUDIODRIVER names another.
void PreferSilentOutput();

}  // namespace orbidan::sound
