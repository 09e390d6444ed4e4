#include "MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

// 44.1 kHz 16-bit stereo in 512-frame buffers: about 12 ms from a call to the
// ear, so a shot is heard at once. The mixer always works in this format, which
// the synthesizer renders in; SDL converts to what the device takes.
constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkFrames = 512;

// One channel for the effects, which sound one at a time.
constexpr int MixChannels = 1;

// Effect files may peak at full scale: they sound at 0.6 of it, over the music
// (Synthesizer.cpp), without clipping.
constexpr int EffectVolume = MIX_MAX_VOLUME * 6 / 10;

std::mutex mixer;
bool away = false;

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
    return Mix_OpenAudioDevice(OutputFrequency, AUDIO_S16SYS, OutputChannels, ChunkFrames, nullptr, 0) == 0;
}

// The mixer forgets its channels and volumes when it closes.
void SetUpMixer()
{
    Mix_AllocateChannels(MixChannels);
    Mix_Volume(-1, EffectVolume);
    Synthesizer::Hook();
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

std::string MixerOutput::Driver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver == nullptr ? std::string() : std::string(driver);
}

MixerOutput::Lock MixerOutput::Locked() { return Lock(mixer); }

bool MixerOutput::Ready(const Lock&) { return !away && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

void MixerOutput::SetAway(bool isAway)
{
    const Lock lock = Locked();
    away = isAway;
}

}  // namespace orbidan::sound
