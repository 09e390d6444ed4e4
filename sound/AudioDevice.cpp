#include "AudioDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "MixerOutput.h"
#include "MixerRelease.h"
#include "OutputWatch.h"
#include "StreamNames.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

int openCount = 0;

// On the caller's thread: the stream's names go to the environment, which no
// other thread may change meanwhile. SDL's events start here too, and with them
// SDL's connection to the session bus, ahead of Qt's: two first connections
// made at once from one process can hang for good where the bus is launched on
// demand (no session bus, an X display).
void PrepareDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameTheStream();
    OutputWatch::Listen();
}

}  // namespace

AudioDevice::AudioDevice()
{
    Synthesizer::Open();
    if (openCount++ == 0) {
        PrepareDevice();
        OutputWatch::Start();
    }
}

AudioDevice::~AudioDevice()
{
    Synthesizer::Close();
    if (--openCount > 0) {
        return;
    }
    if (OutputWatch::Stop()) {
        ReleaseEffects();
        MixerOutput::Close();
    }
}

AudioDevice::Output AudioDevice::State() const { return OutputWatch::State(); }

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
