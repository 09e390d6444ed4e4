#pragma once

#include <string>

namespace orbidan::sound {

// SDL's output that plays to nobody, at the pace of a real one: the fallback
// when no sound device opens, and the choice of programs nobody listens to.
inline constexpr const char* SilentDriver = "dummy";

// SDL's audio subsystem with the mixer open on its default device, set up for
// the game. Each open starts SDL's audio afresh, so that a driver that keeps one
// connection to its sound server (PulseAudio since SDL 2.30) connects anew.
// The mixer works at 44.1 kHz 16-bit stereo on every device, so the decoded
// effects and the synthesizer play on unchanged.
class MixerOutput {
public:
    // On the driver (null: the one SDL_AUDIODRIVER names, else SDL's first that
    // works); false when SDL's audio or the mixer does not open.
    static bool Open(const char* driver);
    static void Close();          // the mixer and SDL's audio; nothing when closed
    static std::string Driver();  // the driver of the open output; empty when closed
};

}  // namespace orbidan::sound
