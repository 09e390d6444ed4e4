#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "AudioClock.h"
#include "MixerRelease.h"
#include "MixerReopen.h"
#include "OutputWatch.h"

namespace orbidan::sound {
namespace {

// 44.1 kHz 16-bit stereo in 512-frame buffers: about 12 ms from a call to the
// ear, so a shot is heard at once.
constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkFrames = 512;

// One channel for the effects, which sound one at a time.
constexpr int MixChannels = 1;

// Levels that add up without clipping. Effect files may peak at full scale:
// they sound at 0.6 of it. SDL_mixer 2.6 sets FluidSynth's gain to 1.2 x the
// music volume / 128, 0.15 here: the game's tracks, which peak near 0.55 of
// full scale at FluidSynth's usual gain of 0.2, peak near 0.43 at 0.15.
constexpr int EffectVolume = MIX_MAX_VOLUME * 6 / 10;
constexpr int MusicVolume = MIX_MAX_VOLUME / 8;

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// SDL's output that plays to nobody, at the pace of a real one.
constexpr const char* SilentDriver = "dummy";

struct MixerFormat {
    int Frequency = OutputFrequency;
    Uint16 Format = AUDIO_S16SYS;
    int Channels = OutputChannels;
};

int openCount = 0;
bool silentOutput = false;
bool silenceReported = false;
MixerFormat openedFormat;  // what the mixer got when it opened first

bool OpenMixer() { return Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, ChunkFrames) == 0; }

void SetUpMixer()
{
    Mix_AllocateChannels(MixChannels);
    Mix_Volume(-1, EffectVolume);
    Mix_VolumeMusic(MusicVolume);
}

bool OpenOnDriver(const char* driver)
{
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
    if (driver != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return opened;
}

void ReportSilenceOnce(const std::string& reason)
{
    if (!silenceReported) {
        std::cerr << "orbidan: no sound device (" << reason << "); the game goes on without sound\n";
        silenceReported = true;
    }
}

// The real output when there is one, else SDL's silent dummy output; true when
// the output is silent.
bool OpenOutput()
{
    if (OpenOnDriver(nullptr)) {
        return false;
    }
    const std::string reason = SDL_GetError();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ReportSilenceOnce(reason);
    OpenOnDriver(SilentDriver);
    return true;
}

// The MIDI decoder, once loaded, stays loaded until the program ends: there is no
// Mix_Quit. Where SDL_mixer loads FluidSynth at run time (Debian 13), unloading it
// unloads libinstpatch as well, whose GLib types cannot be registered again, and
// the next track's synthesizer would then wait forever for them.
void PrepareMusic()
{
    Mix_Init(MIX_INIT_MID);
    std::error_code error;
    if (std::filesystem::is_regular_file(SoundFont, error)) {
        Mix_SetSoundFonts(SoundFont);
    }
}

// On a new device, in the format the mixer had, so the decoded effects and
// tracks play on unchanged. Runs on the output watch's thread under the mixer
// lock.
bool ReopenMixer()
{
    Mix_CloseAudio();
    if (Mix_OpenAudioDevice(openedFormat.Frequency, openedFormat.Format, openedFormat.Channels, ChunkFrames, nullptr,
                            0) != 0) {
        return false;
    }
    SetUpMixer();
    AudioClock::Resume();
    ResumeTracks();
    return true;
}

}  // namespace

AudioDevice::AudioDevice()
{
    if (openCount++ == 0) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        silentOutput = OpenOutput();
        if (Mix_QuerySpec(&openedFormat.Frequency, &openedFormat.Format, &openedFormat.Channels) != 0) {
            AudioClock::Start();  // at once: the mixer is already producing frames
            SetUpMixer();
            PrepareMusic();
            OutputWatch::Start(ReopenMixer);
        }
    }
    silent_ = silentOutput;
}

AudioDevice::~AudioDevice()
{
    if (--openCount > 0) {
        return;
    }
    OutputWatch::Stop();
    CloseAllTracks();
    ReleaseEffects();
    AudioClock::Stop();
    Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
