#pragma once

namespace orbidan::sound {

// SDL's audio and the mixer for the program's lifetime, kept open while sound
// servers come and go. The output opens on a thread of its own: the caller
// goes on at once, and until it is open nothing is heard. With no usable sound
// device it falls back to a silent output (said once on standard error), so
// effects and tracks behave the same, unheard, until a device opens. Devices
// may nest: the first one opens the output, the last one closes it.
class AudioDevice {
public:
    // A sound server's client library reads the locale while the output opens:
    // a program that sets it after its first device (Qt's application object
    // does) holds the opening until Release(). The SoundFont loads meanwhile.
    enum class Opening { AtOnce, Held };
    explicit AudioDevice(Opening opening = Opening::AtOnce);
    // The last one closes the output, waiting half a second at most for a
    // sound server: one that does not answer is left to the process's end.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opening: until the first output is open. Heard: on a device. Silent: on
    // the silent fallback, looking for a device. Lost: the device went, and
    // nothing plays until it is back.
    enum class Output { Opening, Heard, Silent, Lost };
    Output State() const;
    void Release() const;  // a held opening begins
};

// For programs that play the game with nobody listening, such as the tests and
// the screenshot: the outputs opened from now on are SDL's silent one, unless
// SDL_AUDIODRIVER names another.
void PreferSilentOutput();

}  // namespace orbidan::sound
