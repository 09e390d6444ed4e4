#pragma once

#include <mutex>

namespace orbidan::sound {

// The interface thread plays effects in the mixer; the output watch's thread
// opens, closes and reopens it. Whoever calls into the mixer holds this lock
// and finds it ready first. While the mixer is away, the watch alone calls
// SDL, without the lock.
using MixerLock = std::unique_lock<std::mutex>;

MixerLock LockMixer();

bool MixerReady();             // open and not away; under the lock
bool MixerAway();              // under the lock
void SetMixerAway(bool away);  // by the watch, under the lock

}  // namespace orbidan::sound
