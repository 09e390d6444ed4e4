#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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

    // Opens on a thread of its own, so that the caller goes on at once, and
    // loads the synthesizer of the track named (a sound file) there as well,
    // once LoadTrack() is called or a second after the output opened: the
    // whole SoundFont would take a core from the window being built. Its first
    // open takes it. Only SDL's events start on the caller's thread, ahead of
    // the application's session-bus connection. Meanwhile the mixer is away,
    // as while the output is lost (OutputWatch.h): tracks open, play and stop
    // without waiting and are heard, from their beginning, once the opening
    // is done, which also says a synthesizer that fails to load on standard
    // error; effects are not heard. A device made meanwhile nests at once.
    explicit AudioDevice(std::string aheadTrack);

    ~AudioDevice();  // waits for an opening under way

    // The opening may load the track now: the caller's window is painted.
    void LoadTrack();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Silent() const;  // on the silent fallback now; false while opening

private:
    void WaitForLoadTrack();

    std::thread opener_;
    std::mutex loadState_;
    std::condition_variable loadCalled_;
    bool loadTrack_ = false;
};

// For programs that play the game with nobody listening, such as the tests and
// the screenshot: the outputs opened from now on are SDL's silent one, unless
// SDL_AUDIODRIVER names another.
void PreferSilentOutput();

}  // namespace orbidan::sound
