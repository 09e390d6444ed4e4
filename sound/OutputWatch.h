#pragma once

namespace orbidan::sound {

// Watches the sound output for SDL's report that its device is gone: a sound
// server that stopped, a device unplugged. The mixer then stays open on the
// lost device, paused: every operation goes on working, tracks keep their modes
// and stand where they were, and nothing is mixed. A thread of the watch,
// asleep until SDL reports a loss, tries at once and then once a second to open
// a new device; when one opens, it reopens the mixer there, holding the mixer
// lock. The loss and the return are each said once on standard error.
class OutputWatch {
public:
    using Reopen = bool (*)();  // reopens the mixer on a new device; runs under the mixer lock

    static void Start(Reopen reopen);  // after the mixer has opened
    static void Stop();  // before the mixer closes; waits for an attempt under way; nothing when not started
    static bool Lost();  // from SDL's report of the loss until the mixer is reopened
};

}  // namespace orbidan::sound
