#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <string>
#include <system_error>

#include "MixerLock.h"
#include "MixerOutput.h"
#include "MixerRelease.h"
#include "OutputWatch.h"
#include "StreamNames.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

int openCount = 0;
bool silenceReported = false;
std::atomic<bool> opening{false};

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

// The mixer is away from before the constructor returns until the output is open.
void OpenAndWatch()
{
    const bool silent = OpenOutput();
    {
        const MixerLock lock = LockMixer();
        SetMixerAway(false);
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        OutputWatch::Start(silent);
    }
    opening.store(false);
}

}  // namespace

AudioDevice::AudioDevice()
{
    Synthesizer::Open();
    if (openCount++ > 0) {
        return;
    }
    PrepareDevice();
    {
        const MixerLock lock = LockMixer();
        SetMixerAway(true);
    }
    opening.store(true);
    try {
        opener_ = std::thread([] {
            OpenAndWatch();
            SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
        });
    } catch (const std::system_error&) {
        OpenAndWatch();  // no thread to be had: the caller waits for the device
    }
}

AudioDevice::~AudioDevice()
{
    if (opener_.joinable()) {
        opener_.join();
    }
    Synthesizer::Close();
    if (--openCount > 0) {
        return;
    }
    OutputWatch::Stop();
    ReleaseEffects();
    MixerOutput::Close();
}

AudioDevice::Output AudioDevice::State() const
{
    if (opening.load()) {
        return Output::Opening;
    }
    if (OutputWatch::Lost()) {
        return Output::Lost;
    }
    return OutputWatch::Silent() ? Output::Silent : Output::Heard;
}

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
