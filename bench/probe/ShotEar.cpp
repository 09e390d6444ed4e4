/*
 * Measures when an effect becomes audible, using two hooks that the mixer calls while it fills a
 * buffer. The channel hook finds the first loud frame, then the post-mix hook of the same buffer
 * turns that frame into a clock time. Arm() resets the shared atomics, Pressed() sets the start
 * and Heard() gives the difference.
 */
#include "ShotEar.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace orbidan::bench {

namespace {

// About -60 dB of full scale: the quietest sample that counts as heard.
constexpr int AudibleLevel = 32;

int FirstAudibleFrame(const void* stream, int length, int channels)
{
    const auto* samples = static_cast<const std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    // Samples of the channels are interleaved, so in stereo sample 5 belongs to frame 2.
    for (int i = 0; i < count; ++i)
        if (std::abs(samples[i]) >= AudibleLevel) return i / channels;
    return -1;
}

}  // namespace

ShotEar::ShotEar()
{
    Uint16 format = 0;
    if (Mix_QuerySpec(&framesPerSecond_, &format, &channels_) == 0) throw std::runtime_error("the mixer is not open");
    // FirstAudibleFrame reads the stream as signed 16-bit samples in native byte order.
    if (format != AUDIO_S16SYS) throw std::runtime_error("the mixer does not mix 16-bit samples");
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, StampMix, nullptr, this) == 0)
        throw std::runtime_error(std::string("cannot hook the post-mix stage: ") + Mix_GetError());
}

bool ShotEar::Arm()
{
    const int channels = Mix_AllocateChannels(-1);
    if (Mix_Playing(-1) != 0) return false;
    for (int channel = 0; channel < channels; ++channel) {
        // The mixer drops a channel's effects when it finishes playing, so they are set anew for
        // each shot; removing first keeps a channel that has not played since from holding the
        // hook twice.
        Mix_UnregisterEffect(channel, WatchChannel);
        Mix_RegisterEffect(channel, WatchChannel, nullptr, this);
    }
    heard_ = 0;
    firstFrame_ = -1;
    // Set last, so the hooks ignore the buffers until the old results are cleared.
    armed_ = true;
    return true;
}

std::optional<ShotEar::Clock::duration> ShotEar::Heard() const
{
    const Clock::rep heard = heard_;
    if (heard == 0) return std::nullopt;
    return Clock::duration(heard - press_);
}

void ShotEar::WatchChannel(int, void* stream, int length, void* ear)
{
    auto& self = *static_cast<ShotEar*>(ear);
    if (!self.armed_ || self.firstFrame_ >= 0) return;
    self.firstFrame_ = FirstAudibleFrame(stream, length, self.channels_);
}

void ShotEar::StampMix(int, void*, int, void* ear)
{
    auto& self = *static_cast<ShotEar*>(ear);
    const int frame = self.firstFrame_;
    if (!self.armed_ || frame < 0) return;
    // Frame 441 at 44100 frames per second adds 10 ms.
    const auto offset = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frame) / self.framesPerSecond_));
    self.heard_ = (Clock::now() + offset).time_since_epoch().count();
    self.armed_ = false;
}

}  // namespace orbidan::bench
