/*
 * Decodes the default sound afresh through the mixer and compares its samples with those on the
 * effect channel, so both sides have the output's format.
 */
#include "DefaultChime.h"

#include <SDL_mixer.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DefaultSound.h"

namespace orbidan::badfiles {
namespace {

constexpr int EffectChannel = 0;  // the mixer's only channel

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

}  // namespace

bool EffectChannelHoldsTheDefaultChime()
{
    const Mix_Chunk* held = Mix_GetChunk(EffectChannel);
    const std::vector<std::uint8_t> wave = sound::DefaultSoundWave();
    const std::unique_ptr<Mix_Chunk, ChunkDeleter> chime(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1));
    // Lengths are compared first, which keeps memcmp inside both buffers; an empty channel gives
    // false.
    return held != nullptr && chime != nullptr && held->alen == chime->alen &&
           std::memcmp(held->abuf, chime->abuf, chime->alen) == 0;
}

}  // namespace orbidan::badfiles
