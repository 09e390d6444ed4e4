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

#include "MixerLock.h"
#include "MixerOutput.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto LookInterval = 250ms;  // between two looks at the audio clock
constexpr auto RetryInterval = 1s;
constexpr auto StallAllowed = 2s;  // the audio clock standing still this long is a loss
// Quitting waits this long for an attempt under way; a thread still stuck in a
// sound server's connect after it is left to the end of the process.
constexpr auto StopAllowed = 500ms;
// A sound server that starts after the game is reached through these. Other
// drivers, such as ALSA's, would complain on standard error at every try.
constexpr const char* ServerDrivers = "pulseaudio,pipewire";

using Output = AudioDevice::Output;

std::mutex watchState;
std::condition_variable wake;
std::uint64_t removals = 0;  // of the mixer's device, as SDL reported them
bool stopping = false;
bool finished = false;                       // the watch's thread has returned
std::atomic<Output> shown{Output::Opening};  // the state, as others read it
bool silenceReported = false;

void ReportSilenceOnce(const std::string& reason)
{
    if (!silenceReported) {
        std::cerr << "orbidan: no sound device (" << reason << "); the game goes on without sound\n";
        silenceReported = true;
    }
}

// Runs on the thread that posts the event, SDL's audio thread or a back end's.
// Nothing reads SDL's event queue, so every event is dropped here. The mixer's
// device is the only output the program opens; SDL reports a device that was
// not open with the number 0.
int NoteRemoval(void*, SDL_Event* event)
{
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && event->adevice.which != 0) {
        {
            const std::lock_guard lock(watchState);
            ++removals;
        }
        wake.notify_all();
    }
    return 0;
}

// The state of the watch's own thread, which alone changes it.
struct Watcher {
    Output State = Output::Opening;
    std::string Driver;                 // of the output that was heard
    std::uint64_t RemovalsTakenUp = 0;  // removals up to here belong to devices already closed
    Clock::time_point NextTry;
    std::int64_t ClockSeen = -1;
    Clock::time_point ClockMoved;

    // True when the watch stops.
    bool Pause()
    {
        std::unique_lock lock(watchState);
        wake.wait_for(lock, LookInterval, [this] { return stopping || removals != RemovalsTakenUp; });
        return stopping;
    }

    bool RemovedSinceTakenUp()
    {
        const std::lock_guard lock(watchState);
        return removals != RemovalsTakenUp;
    }

    void TakeUpRemovals()
    {
        const std::lock_guard lock(watchState);
        RemovalsTakenUp = removals;
    }

    bool ClockStands()
    {
        const std::int64_t now = Synthesizer::MixedMilliseconds();
        if (now != ClockSeen) {
            ClockSeen = now;
            ClockMoved = Clock::now();
        }
        return Clock::now() - ClockMoved > StallAllowed;
    }

    void Enter(Output state)
    {
        State = state;
        shown.store(state);
    }

    void Hear()
    {
        Enter(Output::Heard);
        ClockSeen = -1;
        ClockStands();
    }

    // The real output when there is one, else SDL's silent dummy output. The
    // mixer is away from before the thread starts until it is open.
    void OpenFirst()
    {
        const bool heard = MixerOutput::Open(nullptr);
        if (!heard) {
            ReportSilenceOnce(SDL_GetError());
            MixerOutput::Open(SilentDriver);
        }
        Driver = MixerOutput::Driver();
        TakeUpRemovals();
        {
            const MixerLock lock = LockMixer();
            SetMixerAway(false);
        }
        if (heard) {
            Hear();
        } else {
            Enter(Output::Silent);
            NextTry = Clock::now() + RetryInterval;
        }
    }

    // The mixer goes away from the interface thread and closes, which may wait
    // for a hung server, on this thread only.
    void LoseOutput()
    {
        std::cerr << "orbidan: the sound device is lost; the game goes on without sound until one is back\n";
        Enter(Output::Lost);
        {
            const MixerLock lock = LockMixer();
            SetMixerAway(true);
        }
        MixerOutput::Close();
        TakeUpRemovals();
        NextTry = Clock::now();
    }

    // The device that just opened counts only if SDL has not reported it lost
    // meanwhile.
    bool OpenedAndKept(const char* driver)
    {
        if (!MixerOutput::Open(driver)) {
            return false;
        }
        if (RemovedSinceTakenUp()) {
            MixerOutput::Close();
            TakeUpRemovals();
            return false;
        }
        return true;
    }

    void TryReopen()
    {
        if (!OpenedAndKept(Driver.c_str())) {
            NextTry = Clock::now() + RetryInterval;
            return;
        }
        {
            const MixerLock mixer = LockMixer();
            SetMixerAway(false);
        }
        std::cerr << "orbidan: the sound is back\n";
        Hear();
    }

    // The silent output gives way while a sound server is tried, without the
    // lock: a server that hangs holds this thread alone.
    void TryLeaveSilence()
    {
        NextTry = Clock::now() + RetryInterval;
        {
            const MixerLock lock = LockMixer();
            SetMixerAway(true);
        }
        MixerOutput::Close();
        TakeUpRemovals();
        const bool driverChosen = SDL_getenv("SDL_AUDIODRIVER") != nullptr;
        const bool real =
            OpenedAndKept(driverChosen ? nullptr : ServerDrivers) && MixerOutput::Driver() != SilentDriver;
        if (!real) {
            MixerOutput::Close();
            MixerOutput::Open(SilentDriver);
        }
        {
            const MixerLock lock = LockMixer();
            SetMixerAway(false);
        }
        if (real) {
            Driver = MixerOutput::Driver();
            std::cerr << "orbidan: a sound device answers; the game is heard from now on\n";
            Hear();
        }
    }

    void LookOnce()
    {
        switch (State) {
            case Output::Heard:
                if (RemovedSinceTakenUp() || ClockStands()) {
                    LoseOutput();
                }
                break;
            case Output::Lost:
                TakeUpRemovals();  // no device is open: what SDL reports belongs to the closed one
                if (Clock::now() >= NextTry) {
                    TryReopen();
                }
                break;
            case Output::Silent:
                TakeUpRemovals();
                if (Clock::now() >= NextTry) {
                    TryLeaveSilence();
                }
                break;
            case Output::Opening: break;
        }
    }
};

// Opens the output, then watches it. An output that even the silent driver
// does not give is left alone.
void Watch()
{
    Watcher watcher;
    watcher.OpenFirst();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        while (!watcher.Pause()) {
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
class WatchThread {
public:
    WatchThread() = default;
    WatchThread(const WatchThread&) = delete;
    WatchThread& operator=(const WatchThread&) = delete;
    ~WatchThread() { StopAndJoin(); }

    // Without a thread to be had, the caller opens the output and nothing watches it.
    void Start()
    {
        finished = false;
        try {
            thread_ = std::thread(Watch);
        } catch (const std::system_error&) {
            Watcher().OpenFirst();
        }
    }

    // Waits for an attempt under way, for StopAllowed at most; false when
    // the thread is left running.
    bool StopAndJoin()
    {
        if (!thread_.joinable()) {
            return true;
        }
        std::unique_lock lock(watchState);
        stopping = true;
        wake.notify_all();
        if (!wake.wait_for(lock, StopAllowed, [] { return finished; })) {
            thread_.detach();
            return false;
        }
        lock.unlock();
        thread_.join();
        return true;
    }

private:
    std::thread thread_;
};

WatchThread watch;

}  // namespace

void OutputWatch::Listen()
{
    {
        const std::lock_guard lock(watchState);
        stopping = false;
        removals = 0;
    }
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_SetEventFilter(NoteRemoval, nullptr);
}

void OutputWatch::Start()
{
    shown.store(Output::Opening);
    {
        const MixerLock lock = LockMixer();
        SetMixerAway(true);
    }
    watch.Start();
}

bool OutputWatch::Stop()
{
    if (!watch.StopAndJoin()) {
        return false;
    }
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    const MixerLock lock = LockMixer();
    SetMixerAway(false);
    return true;
}

AudioDevice::Output OutputWatch::State() { return shown.load(); }

}  // namespace orbidan::sound
