#include "AudioClock.h"

#include <SDL_mixer.h>

#include <atomic>

namespace orbidan::sound {
namespace {

// Set while the mixer opens, read by the interface thread and SDL's audio thread.
struct OutputFormat {
    std::atomic<int> FramesPerSecond{0};
    std::atomic<int> BytesPerFrame{0};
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
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &sampleFormat, &channels) == 0) {
        return;
    }
    format.BytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8) * channels;
    framesMixed.store(0);
    format.FramesPerSecond = frequency;
    Mix_SetPostMix(CountFrames, &format);
}

void AudioClock::Resume() { Mix_SetPostMix(CountFrames, &format); }

void AudioClock::Stop()
{
    Mix_SetPostMix(nullptr, nullptr);
    format.FramesPerSecond = 0;
    format.BytesPerFrame = 0;
}

std::int64_t AudioClock::Milliseconds()
{
    const int framesPerSecond = format.FramesPerSecond;
    if (framesPerSecond == 0) {
        return 0;
    }
    return static_cast<std::int64_t>(framesMixed.load(std::memory_order_relaxed) * 1000 /
                                     static_cast<std::uint64_t>(framesPerSecond));
}

}  // namespace orbidan::sound
