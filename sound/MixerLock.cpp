#include "MixerLock.h"

namespace orbidan::sound {
namespace {

std::recursive_mutex mixer;

}  // namespace

MixerLock LockMixer() { return MixerLock(mixer); }

MixerLock TryLockMixer() { return MixerLock(mixer, std::try_to_lock); }

}  // namespace orbidan::sound
