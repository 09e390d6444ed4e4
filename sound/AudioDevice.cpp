#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "MixerOutput.h"
#include "MixerRelease.h"
#include "OutputWatch.h"
#include "StreamNames.h"

namespace orbidan::sound {
namespace {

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
    MixerOutput::Open(SilentDriver);
    return true;
}

}  // namespace

// The MIDI decoder, once loaded, stays loaded until the program ends: there is no
// Mix_Quit. Where SDL_mixer loads FluidSynth at run time (Debian 13), unloading it
// unloads libinstpatch as well, whose GLib types cannot be registered again, and
// the next track's synthesizer would then wait forever for them.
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
}

bool AudioDevice::Silent() const { return OutputWatch::Silent(); }

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
