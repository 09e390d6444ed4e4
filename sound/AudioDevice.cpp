#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <string>

#include "MixerOutput.h"
#include "MixerRelease.h"
#include "OutputWatch.h"
#include "StreamNames.h"

namespace orbidan::sound {
namespace {

constexpr const char* FallbackDriver = "dummy";

int openCount = 0;
bool silenceReported = false;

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
    if (MixerOutput::Open(nullptr)) {
        return false;
    }
    ReportSilenceOnce(SDL_GetError());
    MixerOutput::Open(FallbackDriver);
    return true;
}

}  // namespace

AudioDevice::AudioDevice()
{
    if (openCount++ > 0) {
        return;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameTheStream();
    Mix_Init(MIX_INIT_MID);
    OutputWatch::Listen();
    const bool silent = OpenOutput();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        OutputWatch::Start(silent);
    }
}

AudioDevice::~AudioDevice()
{
    if (--openCount > 0) {
        return;
    }
    OutputWatch::Stop();
    CloseAllTracks();
    ReleaseEffects();
    MixerOutput::Finish();
    Mix_Quit();
}

bool AudioDevice::Silent() const { return OutputWatch::Silent(); }

}  // namespace orbidan::sound
