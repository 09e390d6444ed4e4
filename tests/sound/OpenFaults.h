#pragma once

namespace orbidan::test {

// Faults put into the opening of SDL's audio devices: this test program's own
// SDL_OpenAudioDevice stands in front of SDL's, which the mixer calls, and
// passes every call on unless a fault is armed.
enum class OpenFault {
    None,
    Refused,                    // the next open of an output fails, as on a server that dies again
    DeviceNotOpenRemovedFirst,  // SDL reports an output that is not open removed (number 0), then opens
    CaptureDeviceRemovedFirst,  // SDL reports a capture device removed, then opens
    OpenedDeviceRemovedAtOnce,  // the next output opens and SDL reports it removed at once
    Held,                       // the next open of an output waits until ReleaseHeldOpen
};

void ArmOpenFault(OpenFault fault);  // for the next open of an output
bool OpenFaultStruck();              // the armed fault has happened
void ReleaseHeldOpen();              // a held open goes on, now or when it comes
int OutputsOpened();                 // outputs opened since the program started

}  // namespace orbidan::test
