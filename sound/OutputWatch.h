#pragma once

namespace orbidan::sound {

// Watches the sound output and brings it back when it is lost: SDL reports the
// mixer's device removed (a sound server that stopped, a device unplugged), or
// the mixed output stands still for more than 2 s while the mixer should play (a
// hung server, or SDL's PipeWire output, which reports no loss). The mixer is
// then closed and away (MixerLock.h): every operation goes on working, tracks
// keep their modes and stand where they were, and nothing is heard. The
// watch's thread tries at once and then once a second to start SDL's audio
// afresh on the same driver and to reopen the mixer; when it opens, the track
// that was playing sounds again. An output that
// fell back to silence at start is replaced the same way, once a second, by the
// first device of a sound server (or of the driver SDL_AUDIODRIVER names) that
// opens. The loss and the return are each said once on
// standard error. Nothing here waits for a sound server on the caller's thread.
class OutputWatch {
public:
    static void Listen();            // before the output opens: from then on SDL's reports count
    static void Start(bool silent);  // after the mixer opened; silent: on the fallback
    static void Stop();              // before the mixer closes for good; waits for an attempt under way
    static bool Lost();              // from the loss until the mixer is back
    static bool Silent();            // on the silent fallback
};

}  // namespace orbidan::sound
