#include "Effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include "EffectCache.h"
#include "MixerLock.h"
#include "MixerRelease.h"
#include "OutputWatch.h"

namespace orbidan::sound {
namespace {

constexpr int EffectChannel = 0;
constexpr Uint32 PollMs = 2;
// A waiting effect gives up this long after its nominal end, should the output stall.
constexpr Uint64 WaitMarginMs = 1000;

Uint64 LengthMs(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const Uint64 bytesPerFrame = static_cast<Uint64>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint64 bytesPerSecond = static_cast<Uint64>(frequency) * bytesPerFrame;
    return bytesPerSecond == 0 ? 0 : Uint64{chunk.alen} * 1000 / bytesPerSecond;
}

// Ends at once when the sound device is lost meanwhile.
void WaitForEffect(const Mix_Chunk& chunk)
{
    const Uint64 deadline = SDL_GetTicks64() + LengthMs(chunk) + WaitMarginMs;
    while (Mix_Playing(EffectChannel) != 0 && !OutputWatch::Lost() && SDL_GetTicks64() < deadline) {
        SDL_Delay(PollMs);
    }
}

}  // namespace

// Without a device, lost or away, nothing can be heard: the effect returns at
// once.
void PlayEffect(std::string_view file, bool wait)
{
    const MixerLock lock = LockMixer();
    if (OutputWatch::Lost() || !MixerReady()) {
        return;
    }
    Mix_HaltChannel(EffectChannel);
    Mix_Chunk* chunk = EffectCache::Find(file);
    if (chunk == nullptr) {
        chunk = EffectCache::Default();
    }
    if (chunk == nullptr || Mix_PlayChannel(EffectChannel, chunk, 0) < 0) {
        return;
    }
    if (wait) {
        WaitForEffect(*chunk);
    }
}

void ReleaseEffects()
{
    const MixerLock lock = LockMixer();
    if (MixerReady()) {
        Mix_HaltChannel(EffectChannel);  // a closed mixer has no channels
    }
    EffectCache::Clear();
}

}  // namespace orbidan::sound
