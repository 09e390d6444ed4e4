/*
 * Holds the process-wide mutex and the plain flag behind it that gate calls into SDL_mixer.
 */
#include "MixerLock.h"

#include <SDL_mixer.h>

namespace orbidan::sound {
namespace {

std::mutex mixer;
bool away = false;

}  // namespace

MixerLock LockMixer() { return MixerLock(mixer); }

// Testing away first matters: while it is set, SDL_mixer is not called here.
bool MixerReady() { return !away && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

bool MixerAway() { return away; }

void SetMixerAway(bool isAway) { away = isAway; }

}  // namespace orbidan::sound
