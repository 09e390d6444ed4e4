#pragma once

#include <atomic>
#include <chrono>
#include <optional>

namespace orbidan::bench {

// Listens inside the mixer for the first audible sample of the next effect.
// Armed with the moment of a press, it watches the effect channels' own
// samples before they are mixed (so the music beneath does not count) and
// stamps, in the mixer's post-mix stage, the moment that sample leaves the
// mixer: the end of mixing its buffer plus its place within the buffer.
// Needs the mixer open; its hooks stay until the mixer closes.
class ShotEar {
public:
    using Clock = std::chrono::steady_clock;

    ShotEar();

    // Listens for the next effect. False while an effect is still sounding: its
    // channel cannot be watched yet.
    bool Arm();

    // The moment of the press whose sound is awaited.
    void Pressed(Clock::time_point press) { press_ = press.time_since_epoch().count(); }

    // The delay from the armed press to the sample, once it has been heard.
    std::optional<Clock::duration> Heard() const;

    static void WatchChannel(int channel, void* stream, int length, void* ear);
    static void StampMix(int channel, void* stream, int length, void* ear);

private:
    int framesPerSecond_ = 0;
    int channels_ = 0;
    std::atomic<bool> armed_{false};
    std::atomic<Clock::rep> press_{0};
    std::atomic<int> firstFrame_{-1};  // in the buffer being mixed
    std::atomic<Clock::rep> heard_{0};
};

}  // namespace orbidan::bench
