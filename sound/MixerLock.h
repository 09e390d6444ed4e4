#pragma once

#include <mutex>

namespace orbidan::sound {

// SDL_mixer is used from the interface thread and, while the sound output is
// lost or being replaced, closed and reopened by the output watch's thread.
// Whoever calls into the mixer holds this lock and finds the mixer ready first.
// While the mixer is away, the watch alone calls SDL, without the lock: the
// holder of the lock then changes only the players' own state, which the watch
// applies to the mixer when it is back.
using MixerLock = std::unique_lock<std::recursive_mutex>;

MixerLock LockMixer();

bool MixerReady();             // open and not away; under the lock
bool MixerAway();              // under the lock
void SetMixerAway(bool away);  // by the watch, under the lock

}  // namespace orbidan::sound
