#pragma once

#include <mutex>

namespace orbidan::sound {

// SDL_mixer is used from the interface thread and, when the sound device is
// lost, reopened from the output watch's own thread. Whoever calls into the
// mixer holds this lock. It is free except while the mixer is being reopened.
using MixerLock = std::unique_lock<std::recursive_mutex>;

MixerLock LockMixer();
MixerLock TryLockMixer();  // not owned while the mixer is being reopened

}  // namespace orbidan::sound
