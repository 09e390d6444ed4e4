#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "MixerLock.h"
#include "MixerOutput.h"
#include "MixerRelease.h"
#include "MixerReopen.h"
#include "OutputWatch.h"
#include "StreamNames.h"
#include "TrackAhead.h"

namespace orbidan::sound {
namespace {

constexpr int LoaderNice = 10;
constexpr auto LoadTrackWait = std::chrono::seconds(1);  // for a window that is never painted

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

// The MIDI decoder, once loaded, stays loaded until the program ends: there is no
// Mix_Quit. Where SDL_mixer loads FluidSynth at run time (Debian 13), unloading it
// unloads libinstpatch as well, whose GLib types cannot be registered again, and
// the next track's synthesizer would then wait forever for them.
bool OpenMixer()
{
    Mix_Init(MIX_INIT_MID);
    return OpenOutput();
}

// The SoundFont loads on a thread of its own at a low priority, so that it
// takes a core only when the window being built leaves one: the track is heard
// after the window anyway. Threads that SDL starts later do not inherit it.
void LoadTrackAheadAtLowPriority(const std::string& track)
{
    std::thread loader([&track] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LoaderNice);
        LoadTrackAhead(track);
        SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
    });
    loader.join();
}

void WatchOutput(bool silent)
{
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        OutputWatch::Start(silent);
    }
}

}  // namespace

AudioDevice::AudioDevice()
{
    if (openCount++ == 0) {
        PrepareDevice();
        WatchOutput(OpenMixer());
    }
}

// The opening runs as the output watch brings a lost output back: the mixer is
// away from before the constructor returns until the output is open and the
// tracks opened meanwhile are loaded and sounding.
AudioDevice::AudioDevice(std::string aheadTrack)
{
    if (openCount++ > 0) {
        return;
    }
    PrepareDevice();
    {
        const MixerLock lock = LockMixer();
        SetMixerAway(true);
    }
    opener_ = std::thread([this, track = std::move(aheadTrack)] {
        const bool silent = OpenMixer();
        WaitForLoadTrack();
        LoadTrackAheadAtLowPriority(track);
        BringTracksBack();
        WatchOutput(silent);
        SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
    });
}

AudioDevice::~AudioDevice()
{
    LoadTrack();  // an opening that waits for it goes on at once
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

void AudioDevice::LoadTrack()
{
    {
        const std::lock_guard lock(loadState_);
        loadTrack_ = true;
    }
    loadCalled_.notify_all();
}

void AudioDevice::WaitForLoadTrack()
{
    std::unique_lock lock(loadState_);
    loadCalled_.wait_for(lock, LoadTrackWait, [this] { return loadTrack_; });
}

bool AudioDevice::Silent() const { return OutputWatch::Silent(); }

void PreferSilentOutput() { setenv("SDL_AUDIODRIVER", SilentDriver, 0); }

}  // namespace orbidan::sound
