#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <future>
#include <iostream>
#include <string>
#include <utility>

#include "MixerLock.h"
#include "MixerOutput.h"
#include "MixerRelease.h"
#include "OutputWatch.h"
#include "StreamNames.h"
#include "TrackAhead.h"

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

// On the caller's thread: the stream's names go to the environment, which no
// other thread may change meanwhile.
void PrepareDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameTheStream();
}

// The MIDI decoder, once loaded, stays loaded until the program ends: there is no
// Mix_Quit. Where SDL_mixer loads FluidSynth at run time (Debian 13), unloading it
// unloads libinstpatch as well, whose GLib types cannot be registered again, and
// the next track's synthesizer would then wait forever for them.
void OpenDevice()
{
    Mix_Init(MIX_INIT_MID);
    OutputWatch::Listen();
    const bool silent = OpenOutput();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        OutputWatch::Start(silent);
    }
}

}  // namespace

AudioDevice::AudioDevice()
{
    if (openCount++ == 0) {
        PrepareDevice();
        OpenDevice();
    }
}

// The opener holds the mixer's lock from before the constructor returns until
// the track is loaded, so every other use of the mixer comes after.
AudioDevice::AudioDevice(std::string aheadTrack)
{
    if (openCount++ > 0) {
        return;
    }
    PrepareDevice();
    std::promise<void> locked;
    std::future<void> lockTaken = locked.get_future();
    opener_ = std::thread([locked = std::move(locked), track = std::move(aheadTrack)]() mutable {
        const MixerLock lock = LockMixer();
        locked.set_value();
        OpenDevice();
        LoadTrackAhead(track);
        SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
    });
    lockTaken.wait();
}

AudioDevice::~AudioDevice()
{
    if (opener_.joinable()) {
        opener_.join();
    }
    if (--openCount > 0) {
        return;
    }
    OutputWatch::Stop();
    CloseAllTracks();
    ReleaseEffects();
    MixerOutput::Finish();
}

bool AudioDevice::Silent() const
{
    const MixerLock lock = LockMixer();
    return OutputWatch::Silent();
}

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
