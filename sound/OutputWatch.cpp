#include "OutputWatch.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "MixerOutput.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto LookInterval = 250ms;  // between two looks at the audio clock
constexpr auto RetryInterval = 1s;
constexpr auto StallAllowed = 2s;  // the audio clock standing still this long is a loss
constexpr auto StopAllowed = 500ms;
// A sound server that starts after the game is reached through these. Other
// drivers, such as ALSA's, would complain on standard error at every try.
constexpr const char* ServerDrivers = "pulseaudio,pipewire";

using Output = AudioDevice::Output;

std::mutex watchState;
std::condition_variable wake;
bool removed = false;  // SDL reported the open device removed
bool stopping = false;
bool held = false;      // the opening waits for Release()
bool finished = false;  // the watch's thread has returned
std::atomic<Output> state{Output::Opening};
bool silenceSaid = false;  // once for the run

// Runs on the thread that posts the event, SDL's audio thread or a back end's.
// Nothing reads SDL's event queue, so every event is dropped here. The mixer's
// device is the only output the program opens; SDL reports a device that was
// not open with the number 0.
int NoteRemoval(void*, SDL_Event* event)
{
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && event->adevice.which != 0) {
        {
            const std::lock_guard lock(watchState);
            removed = true;
        }
        wake.notify_all();
    }
    return 0;
}

// What the watch's own thread keeps. The output is lost when SDL reports its
// device removed (a sound server that stopped, a device unplugged), or when the
// mixed output stands still for StallAllowed (a hung server, or SDL's PipeWire
// output, which reports no loss). A lost output is tried again at once, then
// once a second on the same driver; the silent fallback tries a sound server's
// driver once a second (or the one SDL_AUDIODRIVER names).
struct Watcher {
    std::string Driver;  // of the output that was heard
    Clock::time_point NextTry;
    std::uint64_t FramesSeen = 0;
    Clock::time_point FramesMoved;

    // True when the watch stops.
    static bool Pause()
    {
        std::unique_lock lock(watchState);
        wake.wait_for(lock, LookInterval, [] { return stopping || removed; });
        return stopping;
    }

    // True when the watch stops before the opening is released.
    static bool HeldTillStop()
    {
        std::unique_lock lock(watchState);
        wake.wait(lock, [] { return stopping || !held; });
        return stopping;
    }

    // Whether SDL has reported the device removed since the last call: reports
    // that come while no device is open belong to the closed one.
    static bool TakeRemoval()
    {
        const std::lock_guard lock(watchState);
        return std::exchange(removed, false);
    }

    bool FramesStand()
    {
        const std::uint64_t now = Synthesizer::MixedFrames();
        if (now != FramesSeen) {
            FramesSeen = now;
            FramesMoved = Clock::now();
        }
        return Clock::now() - FramesMoved > StallAllowed;
    }

    // The mixer closes, which may wait for a hung server, on this thread alone.
    static void GoAway()
    {
        MixerOutput::SetAway(true);
        MixerOutput::Close();
        TakeRemoval();
    }

    // The device that opened counts only if SDL has not reported it lost meanwhile.
    static bool OpenedAndKept(const char* driver)
    {
        if (!MixerOutput::Open(driver)) {
            return false;
        }
        if (TakeRemoval()) {
            MixerOutput::Close();
            return false;
        }
        return true;
    }

    void ComeBack(bool heard, const char* said)
    {
        MixerOutput::SetAway(false);
        if (!heard) {
            state.store(Output::Silent);
            NextTry = Clock::now() + RetryInterval;
            return;
        }
        std::cerr << said;
        Driver = MixerOutput::Driver();
        state.store(Output::Heard);
        FramesSeen = Synthesizer::MixedFrames();
        FramesMoved = Clock::now();
    }

    // The real output when there is one, else SDL's silent dummy output; false
    // when not even that opens, and nothing is left to watch.
    bool OpenFirst()
    {
        const bool heard = MixerOutput::Open(nullptr);
        if (!heard && !std::exchange(silenceSaid, true)) {
            std::cerr << "orbidan: no sound device (" << SDL_GetError() << "); the game goes on without sound\n";
        }
        if (!heard) {
            MixerOutput::Open(SilentDriver);
        }
        TakeRemoval();
        ComeBack(heard, "");
        return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    }

    void Lose()
    {
        std::cerr << "orbidan: the sound device is lost; the game goes on without sound until one is back\n";
        state.store(Output::Lost);
        GoAway();
        NextTry = Clock::now();
    }

    void TryReopen()
    {
        if (OpenedAndKept(Driver.c_str())) {
            ComeBack(true, "orbidan: the sound is back\n");
        } else {
            NextTry = Clock::now() + RetryInterval;
        }
    }

    // The silent output gives way while a sound server is tried, without the
    // lock: a server that hangs holds this thread alone.
    void TryLeaveSilence()
    {
        GoAway();
        const bool driverChosen = SDL_getenv("SDL_AUDIODRIVER") != nullptr;
        const bool real =
            OpenedAndKept(driverChosen ? nullptr : ServerDrivers) && MixerOutput::Driver() != SilentDriver;
        if (!real) {
            MixerOutput::Close();
            MixerOutput::Open(SilentDriver);
        }
        ComeBack(real, "orbidan: a sound device answers; the game is heard from now on\n");
    }

    void LookOnce()
    {
        const Output now = state.load();
        if (now == Output::Heard) {
            if (TakeRemoval() || FramesStand()) {
                Lose();
            }
            return;
        }
        TakeRemoval();  // no device of the game's is heard: what SDL reports belongs to a closed one
        if (Clock::now() >= NextTry) {
            now == Output::Lost ? TryReopen() : TryLeaveSilence();
        }
    }
};

// Loads the SoundFont, opens the output once released, then watches it.
void Watch()
{
    Synthesizer::Load();
    Watcher watcher;
    if (!Watcher::HeldTillStop() && watcher.OpenFirst()) {
        while (!Watcher::Pause()) {
            watcher.LookOnce();
        }
    }
    SDL_TLSCleanup();  // SDL keeps the last error of each thread; this one is not SDL's own
    {
        const std::lock_guard lock(watchState);
        finished = true;
    }
    wake.notify_all();
}

// The watch's thread. A program that ends by exit() while the watch runs, as
// Qt ends it when the X server goes away, stops and joins it here: a thread
// still joinable when it is destroyed ends the program with abort().
struct WatchThread {
    std::thread Thread;

    WatchThread() = default;
    WatchThread(const WatchThread&) = delete;
    WatchThread& operator=(const WatchThread&) = delete;
    ~WatchThread() { StopAndJoin(); }

    bool StopAndJoin()
    {
        if (!Thread.joinable()) {
            return true;
        }
        std::unique_lock lock(watchState);
        stopping = true;
        wake.notify_all();
        if (!wake.wait_for(lock, StopAllowed, [] { return finished; })) {
            Thread.detach();
            return false;
        }
        lock.unlock();
        Thread.join();
        return true;
    }
};

WatchThread watch;

}  // namespace

void OutputWatch::Start(bool heldOpening)
{
    {
        const std::lock_guard lock(watchState);
        stopping = finished = removed = false;
        held = heldOpening;
    }
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_SetEventFilter(NoteRemoval, nullptr);
    state.store(Output::Opening);
    MixerOutput::SetAway(true);
    try {
        watch.Thread = std::thread(Watch);
    } catch (const std::system_error&) {
        Watcher().OpenFirst();  // without a thread to be had, nothing watches the output
    }
}

void OutputWatch::Release()
{
    {
        const std::lock_guard lock(watchState);
        held = false;
    }
    wake.notify_all();
}

bool OutputWatch::Stop()
{
    if (!watch.StopAndJoin()) {
        return false;
    }
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    MixerOutput::SetAway(false);
    return true;
}

AudioDevice::Output OutputWatch::State() { return state.load(); }

}  // namespace orbidan::sound
