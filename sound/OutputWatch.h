#pragma once

#include "AudioDevice.h"

namespace orbidan::sound {

// The one thread of the sound that owns SDL's audio: it loads the SoundFont,
// opens the output and watches it, and alone moves the output's state
// (README.md). The loss and the return are each said once on standard error.
class OutputWatch {
public:
    // Returns at once; the output is Opening until the thread has opened it,
    // which a held one does only after Release().
    static void Start(bool held);
    static void Release();
    // Waits half a second at most for an attempt under way; false when the
    // thread is still stuck in it, and is left to the process's end.
    static bool Stop();
    static AudioDevice::Output State();
};

}  // namespace orbidan::sound
