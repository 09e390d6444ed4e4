/*
 * Defines the test program's own SDL_OpenAudioDevice, which can refuse, hold or report a removal
 * around an open. ArmOpenFault leaves one fault, the next open of an output takes it and acts on
 * it, and OpenFaultStruck tells the test. The state is atomic or under a mutex because a held open
 * blocks its thread until another one releases it.
 */
#include "OpenFaults.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace orbidan::test {
namespace {

std::atomic<OpenFault> armed{OpenFault::None};
std::atomic<bool> struck{false};
std::atomic<int> outputsOpened{0};

std::mutex holding;
std::condition_variable released;
bool holdReleased = false;

void WaitForRelease()
{
    std::unique_lock lock(holding);
    released.wait(lock, [] { return holdReleased; });
    // The release is used up here: one given early lets a single held open through, and the next
    // waits again.
    holdReleased = false;
}

void ReportRemoved(SDL_AudioDeviceID device, bool capture)
{
    SDL_Event event{};
    event.type = SDL_AUDIODEVICEREMOVED;
    event.adevice.which = device;
    event.adevice.iscapture = capture ? 1 : 0;
    SDL_PushEvent(&event);
}

using OpenDevice = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);

SDL_AudioDeviceID OpenOnSdl(const char* device, int capture, const SDL_AudioSpec* wanted, SDL_AudioSpec* obtained,
                            int changes)
{
    // RTLD_NEXT finds the definition after this program's own; a plain call by name would come
    // back here without end.
    static const auto open = reinterpret_cast<OpenDevice>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
    return open(device, capture, wanted, obtained, changes);
}

}  // namespace

void ArmOpenFault(OpenFault fault)
{
    // Cleared before the fault is armed, or an open on another thread could strike and have its
    // mark wiped.
    struck.store(false);
    armed.store(fault);
}

void ReleaseHeldOpen()
{
    {
        const std::lock_guard lock(holding);
        holdReleased = true;
    }
    released.notify_all();
}

bool OpenFaultStruck() { return struck.load(); }

int OutputsOpened() { return outputsOpened.load(); }

}  // namespace orbidan::test

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowed_changes)
{
    using namespace orbidan::test;
    // A capture open leaves the fault armed, and the exchange lets only one output open take it.
    const OpenFault fault = iscapture == 0 ? armed.exchange(OpenFault::None) : OpenFault::None;
    if (fault == OpenFault::Refused) {
        struck.store(true);
        SDL_SetError("the sound server refuses (an injected fault)");
        return 0;
    }
    if (fault == OpenFault::Held) {
        // Set before the wait, so that a test can see that the open is being held.
        struck.store(true);
        WaitForRelease();
    }
    if (fault == OpenFault::DeviceNotOpenRemovedFirst || fault == OpenFault::CaptureDeviceRemovedFirst) {
        ReportRemoved(fault == OpenFault::DeviceNotOpenRemovedFirst ? 0 : 2,
                      fault == OpenFault::CaptureDeviceRemovedFirst);
    }
    const SDL_AudioDeviceID opened = OpenOnSdl(device, iscapture, desired, obtained, allowed_changes);
    if (opened != 0 && iscapture == 0) {
        ++outputsOpened;
    }
    if (fault == OpenFault::OpenedDeviceRemovedAtOnce && opened != 0) {
        ReportRemoved(opened, false);
    }
    struck.store(fault != OpenFault::None || struck.load());
    return opened;
}
