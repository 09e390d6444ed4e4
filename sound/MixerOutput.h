#pragma once

#include <mutex>
#include <string>

namespace orbidan::sound {

// SDL's output that plays to nobody, at the pace of a real one: the fallback
// when no sound device opens, and the choice of programs nobody listens to.
inline constexpr const char* SilentDriver = "dummy";

// SDL's audio with the mixer open at 44.1 kHz 16-bit stereo, set up for the
// game; each open starts SDL's audio afresh, so that a driver keeping one
// connection to its sound server connects anew. The output watch opens and
// closes it while it is away; whoever else calls into the mixer holds Locked()
// and finds it Ready() first.
class MixerOutput {
public:
    // On the driver (null: the one SDL_AUDIODRIVER names, else SDL's first that
    // works); false when SDL's audio or the mixer does not open.
    static bool Open(const char* driver);
    static void Close();          // nothing when closed
    static std::string Driver();  // of the open output; empty when closed

    using Lock = std::unique_lock<std::mutex>;
    static Lock Locked();
    static bool Ready(const Lock& lock);  // open and not away
    static void SetAway(bool away);       // by the watch
};

}  // namespace orbidan::sound
