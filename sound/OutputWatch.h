#pragma once

#include "AudioDevice.h"

namespace orbidan::sound {

// The one thread of the sound that owns SDL's audio: it opens the output and
// then watches it, and it alone moves the output's state (AudioDevice.h, the
// diagram in README.md). The output is lost when SDL reports the mixer's
// device removed (a sound server that stopped, a device unplugged), or when
// the mixed output stands still for more than 2 s (a hung server, or SDL's
// PipeWire output, which reports no loss). The mixer is away (MixerLock.h)
// while it opens, closes or reopens, which this thread does without the lock.
// It tries again at once and then once a second, on the same driver; from the
// silent fallback, once a second on a sound server's driver (or the one
// SDL_AUDIODRIVER names). The loss and the return are each said once on
// standard error.
class OutputWatch {
public:
    static void Listen();  // on the caller's thread, before Start: from then on SDL's reports count
    static void Start();   // returns at once; the output is Opening until the thread has opened it
    // Before the mixer closes for good: waits half a second at most for an
    // attempt under way; false when the thread is still stuck in it, and is
    // left to the process's end with SDL's audio.
    static bool Stop();
    static AudioDevice::Output State();
};

}  // namespace orbidan::sound
