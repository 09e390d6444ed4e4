#include "AudioDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "EffectCache.h"
#include "MixerOutput.h"
#include "OutputWatch.h"
#include "StreamNames.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

int openCount = 0;

}  // namespace

// On the caller's thread: the synthesizer's settings, and the stream's names
// in the environment, which no other thread may change meanwhile. SDL's events
// start here too, and with them SDL's connection to the session bus, ahead of
// Qt's: two first connections made at once from one process can hang for good
// where the bus is launched on demand (no session bus, an X display).
AudioDevice::AudioDevice(Opening opening)
{
    if (openCount++ > 0) {
        return;
    }
    Synthesizer::Open();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameTheStream();
    OutputWatch::Start(opening == Opening::Held);
}

AudioDevice::~AudioDevice()
{
    if (--openCount > 0) {
        return;
    }
    Synthesizer::Close();
    if (OutputWatch::Stop()) {
        EffectCache::Clear();  // freeing a sound stops it where it plays
        MixerOutput::Close();
    }
}

AudioDevice::Output AudioDevice::State() const { return OutputWatch::State(); }

void AudioDevice::Release() const { OutputWatch::Release(); }

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
