#include "DefaultSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WaveFile.h"

namespace orbidan::sound {
namespace {

constexpr int kSampleRate = 44100;

struct ChimeNote {
    double StartSeconds;
    double Frequency;
};

// A falling fifth, E6 then A5, each a bell-like tone that dies away.
constexpr ChimeNote kNotes[] = {{0.0, 1318.5}, {0.12, 880.0}};
constexpr double kLengthSeconds = 0.4;
constexpr double kDecayPerSecond = 14.0;
constexpr double kAttackSeconds = 0.004;
constexpr double kPeak = 0.45;

double Bell(double t, double frequency)
{
    if (t < 0) {
        return 0;
    }
    const double attack = std::min(1.0, t / kAttackSeconds);
    const double phase = 2 * std::numbers::pi * frequency * t;
    const double tone = std::sin(phase) + 0.3 * std::sin(2.76 * phase) * std::exp(-20 * t);
    return attack * std::exp(-kDecayPerSecond * t) * tone / 1.3;
}

}  // namespace

std::vector<std::uint8_t> DefaultSoundWave()
{
    const int count = static_cast<int>(kLengthSeconds * kSampleRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (const ChimeNote& note : kNotes) {
            value += Bell(t - note.StartSeconds, note.Frequency);
        }
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(32767 * kPeak * value));
    }
    return MakeWaveFile(samples, kSampleRate);
}

}  // namespace orbidan::sound
