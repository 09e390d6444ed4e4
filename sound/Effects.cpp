#include "Effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "DefaultSound.h"
#include "MixerRelease.h"
#include "SoundFileLookup.h"

namespace orbidan::sound {
namespace {

constexpr int kEffectChannel = 0;
constexpr Uint32 kPollMs = 2;
// A waiting effect gives up this long after its nominal end, should the output stall.
constexpr Uint32 kWaitMarginMs = 1000;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// The sound on the effect channel (freed only once the channel is halted) and
// the default sound, decoded once for the open mixer.
ChunkPtr current;
ChunkPtr defaultSound;

bool MixerOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

ChunkPtr Decode(const std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return ChunkPtr(data == nullptr ? nullptr : Mix_LoadWAV_RW(data, 1));
}

ChunkPtr LoadEffectFile(std::string_view file)
{
    try {
        return Decode(ReadSoundFile(file));
    } catch (const SoundFileError&) {
        return nullptr;
    }
}

Mix_Chunk* DefaultSound()
{
    if (!defaultSound) {
        defaultSound = Decode(DefaultSoundWave());
    }
    return defaultSound.get();
}

Uint32 LengthMs(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const Uint32 bytesPerSecond = static_cast<Uint32>(frequency * channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond == 0 ? 0 : static_cast<Uint32>(std::uint64_t{chunk.alen} * 1000 / bytesPerSecond);
}

void WaitForEffect(const Mix_Chunk& chunk)
{
    const Uint64 deadline = SDL_GetTicks64() + LengthMs(chunk) + kWaitMarginMs;
    while (Mix_Playing(kEffectChannel) != 0 && SDL_GetTicks64() < deadline) {
        SDL_Delay(kPollMs);
    }
}

}  // namespace

void PlayEffect(std::string_view file, bool wait)
{
    if (!MixerOpen()) {
        return;
    }
    Mix_HaltChannel(kEffectChannel);
    current = LoadEffectFile(file);
    Mix_Chunk* chunk = current ? current.get() : DefaultSound();
    if (chunk == nullptr || Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) {
        return;
    }
    if (wait) {
        WaitForEffect(*chunk);
    }
}

void ReleaseEffects()
{
    Mix_HaltChannel(kEffectChannel);
    current.reset();
    defaultSound.reset();
}

}  // namespace orbidan::sound
