#include "MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "AudioClock.h"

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

struct MixerFormat {
    int Frequency = 0;
    Uint16 Format = 0;
    int Channels = 0;
};

MixerFormat openedFormat;  // what the mixer got when it opened first

bool StartAudio(const char* driver)
{
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return started;
}

bool OpenMixer()
{
    if (openedFormat.Frequency != 0) {
        return Mix_OpenAudioDevice(openedFormat.Frequency, openedFormat.Format, openedFormat.Channels, ChunkFrames,
                                   nullptr, 0) == 0;
    }
    if (Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, OutputChannels, ChunkFrames) != 0) {
        return false;
    }
    Mix_QuerySpec(&openedFormat.Frequency, &openedFormat.Format, &openedFormat.Channels);
    AudioClock::Start();  // at once: the mixer is already producing frames
    return true;
}

// The mixer forgets its channels, volumes and SoundFont when it closes.
void SetUpMixer()
{
    AudioClock::Resume();
    Mix_AllocateChannels(MixChannels);
    Mix_Volume(-1, EffectVolume);
    Mix_VolumeMusic(MusicVolume);
    std::error_code error;
    if (std::filesystem::is_regular_file(SoundFont, error)) {
        Mix_SetSoundFonts(SoundFont);
    }
}

}  // namespace

bool MixerOutput::Open(const char* driver)
{
    if (!StartAudio(driver) || !OpenMixer()) {
        Close();
        return false;
    }
    SetUpMixer();
    return true;
}

void MixerOutput::Close()
{
    Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerOutput::Finish()
{
    Close();
    AudioClock::Stop();
    openedFormat = {};
}

std::string MixerOutput::Driver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver == nullptr ? std::string() : std::string(driver);
}

}  // namespace orbidan::sound
