#include "AudioClock.h"

#include <SDL_mixer.h>

#include <atomic>

namespace orbidan::sound {
namespace {

struct OutputFormat {
    int FramesPerSecond = 0;
    int BytesPerFrame = 0;
};

OutputFormat format;
std::atomic<std::uint64_t> framesMixed{0};

// Runs on SDL's audio thread after each buffer is mixed: it only counts.
void CountFrames(void* userData, Uint8*, int bytes)
{
    const auto* output = static_cast<const OutputFormat*>(userData);
    framesMixed.fetch_add(static_cast<std::uint64_t>(bytes / output->BytesPerFrame), std::memory_order_relaxed);
}

}  // namespace

void AudioClock::Start()
{
    Uint16 sampleFormat = 0;
    int channels = 0;
    if (Mix_QuerySpec(&format.FramesPerSecond, &sampleFormat, &channels) == 0) {
        return;
    }
    format.BytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8) * channels;
    framesMixed.store(0);
    Mix_SetPostMix(CountFrames, &format);
}

void AudioClock::Resume() { Mix_SetPostMix(CountFrames, &format); }

void AudioClock::Stop()
{
    Mix_SetPostMix(nullptr, nullptr);
    format = {};
}

std::int64_t AudioClock::Milliseconds()
{
    if (format.FramesPerSecond == 0) {
        return 0;
    }
    return static_cast<std::int64_t>(framesMixed.load(std::memory_order_relaxed) * 1000 /
                                     static_cast<std::uint64_t>(format.FramesPerSecond));
}

}  // namespace orbidan::sound
