#include "Effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "DefaultSound.h"
#include "EffectCache.h"
#include "MixerOutput.h"
#include "SoundFileLookup.h"
#include "WaveFile.h"

namespace orbidan::sound {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int EffectChannel = 0;
constexpr int MixerRate = 44100;  // as the mixer opens (MixerOutput.cpp)
constexpr auto Poll = std::chrono::milliseconds(2);
// A heard effect may end this much after its length, should the output lag.
constexpr auto WaitMargin = std::chrono::milliseconds(1000);

std::int64_t LengthMs(const Mix_Chunk& chunk)
{
    constexpr std::int64_t BytesPerSecond = std::int64_t{MixerRate} * 4;  // 16-bit stereo
    return std::int64_t{chunk.alen} * 1000 / BytesPerSecond;
}

// The length of what would sound with no mixer to play it: the file, or the
// default sound in its place.
std::int64_t UnheardLengthMs(std::string_view file)
{
    std::optional<std::int64_t> length;
    try {
        length = PlayableWaveLengthMs(ReadSoundFile(file), MixerRate);
    } catch (const SoundFileError&) {
    }
    return length ? *length : PlayableWaveLengthMs(DefaultSoundWave(), MixerRate).value_or(0);
}

// The effect's sound in the open mixer, started on the effect channel; its
// length, or nothing when the mixer cannot take it.
std::optional<std::int64_t> StartHeard(std::string_view file)
{
    Mix_HaltChannel(EffectChannel);
    Mix_Chunk* chunk = EffectCache::Find(file);
    if (chunk == nullptr) {
        chunk = EffectCache::Default();
    }
    if (chunk == nullptr || Mix_PlayChannel(EffectChannel, chunk, 0) < 0) {
        return std::nullopt;
    }
    return LengthMs(*chunk);
}

bool StillMixed()
{
    const MixerOutput::Lock lock = MixerOutput::Locked();
    return MixerOutput::Ready(lock) && Mix_Playing(EffectChannel) != 0;
}

// For the effect's length, and on while the mixer still plays it; the mixer
// may go or come meanwhile, which changes nothing here.
void HoldFor(std::int64_t lengthMs)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::milliseconds(lengthMs);
    while (Clock::now() < end || (StillMixed() && Clock::now() < end + WaitMargin)) {
        std::this_thread::sleep_for(Poll);
    }
}

}  // namespace

// Heard when the mixer is there; waited for in every case.
void PlayEffect(std::string_view file, bool wait)
{
    std::optional<std::int64_t> lengthMs;
    {
        const MixerOutput::Lock lock = MixerOutput::Locked();
        if (MixerOutput::Ready(lock)) {
            lengthMs = StartHeard(file);
        }
    }
    if (wait) {
        HoldFor(lengthMs ? *lengthMs : UnheardLengthMs(file));
    }
}

}  // namespace orbidan::sound
