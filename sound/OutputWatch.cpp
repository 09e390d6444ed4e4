#include "OutputWatch.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "MixerLock.h"

namespace orbidan::sound {
namespace {

constexpr auto RetryInterval = std::chrono::seconds(1);

std::mutex watchState;
std::condition_variable wake;
bool lossReported = false;  // by SDL, not yet taken up by the watch thread
bool stopping = false;
std::atomic<bool> lost{false};

// The device that an attempt opens to see whether one opens at all; its own
// removal is no loss of the output.
std::atomic<SDL_AudioDeviceID> probe{0};
std::atomic<SDL_AudioDeviceID> lostDevice{0};  // the mixer's, as SDL reported it

OutputWatch::Reopen reopenMixer = nullptr;
std::thread watch;

// Runs on SDL's audio thread. Nothing reads SDL's event queue, so every event
// is dropped here.
int NoteRemoval(void*, SDL_Event* event)
{
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 &&
        event->adevice.which != probe.load()) {
        lostDevice.store(event->adevice.which);
        lost.store(true);
        {
            const std::lock_guard lock(watchState);
            lossReported = true;
        }
        wake.notify_all();
    }
    return 0;
}

// True when a loss was reported; false when the watch stops.
bool WaitForLoss()
{
    std::unique_lock lock(watchState);
    wake.wait(lock, [] { return lossReported || stopping; });
    lossReported = false;
    return !stopping;
}

// SDL goes on mixing for a lost device, unheard. Paused, it mixes nothing:
// tracks stand where they were until the mixer is reopened.
void HoldLostDevice()
{
    const MixerLock lock = LockMixer();
    SDL_PauseAudioDevice(lostDevice.load(), 1);
}

// True when the watch stops meanwhile.
bool PauseBeforeRetry()
{
    std::unique_lock lock(watchState);
    return wake.wait_for(lock, RetryInterval, [] { return stopping; });
}

// Whether a device opens now, with the mixer left as it is. Any output will
// do, so any format is taken. Fails within a millisecond while no sound server
// answers.
bool DeviceOpens()
{
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    probe.store(SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE));
    const SDL_AudioDeviceID opened = probe.load();
    if (opened == 0) {
        return false;
    }
    SDL_CloseAudioDevice(opened);
    probe.store(0);  // the number may go to the reopened mixer's device
    return true;
}

// The loss is over before the reopened mixer is used, unless the new device
// was lost meanwhile: the next round takes that up.
void MarkFound()
{
    const std::lock_guard lock(watchState);
    lost.store(lossReported);
}

bool TryReopen()
{
    if (!DeviceOpens()) {
        return false;
    }
    const MixerLock lock = LockMixer();
    if (!reopenMixer()) {
        return false;
    }
    MarkFound();
    return true;
}

// True when the mixer was reopened; false when the watch stops first.
bool RetryUntilReopened()
{
    while (!TryReopen()) {
        if (PauseBeforeRetry()) {
            return false;
        }
    }
    return true;
}

void WatchUntilStopped()
{
    while (WaitForLoss()) {
        std::cerr << "orbidan: the sound device is lost; the game goes on without sound until one is back\n";
        HoldLostDevice();
        if (!RetryUntilReopened()) {
            return;
        }
        std::cerr << "orbidan: the sound is back\n";
    }
}

void Watch()
{
    WatchUntilStopped();
    SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
}

}  // namespace

void OutputWatch::Start(Reopen reopen)
{
    reopenMixer = reopen;
    stopping = false;
    lossReported = false;
    lost.store(false);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_SetEventFilter(NoteRemoval, nullptr);
    watch = std::thread(Watch);
}

void OutputWatch::Stop()
{
    if (!watch.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(watchState);
        stopping = true;
    }
    wake.notify_all();
    watch.join();
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    lost.store(false);
}

bool OutputWatch::Lost() { return lost.load(); }

}  // namespace orbidan::sound
