/*
 * Synthesizes the fallback chime in memory: DefaultSoundWave sums one Bell per note at each sample
 * time, scales to 16 bits and wraps the result as a wave file.
 */
#include "DefaultSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WaveFile.h"

namespace orbidan::sound {
namespace {

constexpr int SampleRate = 44100;

struct ChimeNote {
    double StartSeconds;
    double Frequency;
};

// A falling fifth, E6 then A5, each a bell-like tone that dies away.
constexpr ChimeNote Notes[] = {{0.0, 1318.5}, {0.12, 880.0}};
// By 0.4 s the second note has rung 0.28 s and decayed to about 2%, so the cut is faint.
constexpr double LengthSeconds = 0.4;
constexpr double DecayPerSecond = 14.0;
constexpr double AttackSeconds = 0.004;
constexpr double Peak = 0.45;

double Bell(double t, double frequency)
{
    if (t < 0) {
        return 0;
    }
    const double attack = std::min(1.0, t / AttackSeconds);
    const double phase = 2 * std::numbers::pi * frequency * t;
    // The inharmonic overtone fades faster than the note; dividing by 1.3, the two amplitudes'
    // sum, keeps Bell within -1..1.
    const double tone = std::sin(phase) + 0.3 * std::sin(2.76 * phase) * std::exp(-20 * t);
    return attack * std::exp(-DecayPerSecond * t) * tone / 1.3;
}

}  // namespace

std::vector<std::uint8_t> DefaultSoundWave()
{
    const int count = static_cast<int>(LengthSeconds * SampleRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        for (const ChimeNote& note : Notes) {
            value += Bell(t - note.StartSeconds, note.Frequency);
        }
        // Two full notes reach at most 0.9 of the range; a third could overflow the cast.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(32767 * Peak * value));
    }
    return MakeWaveFile(samples, SampleRate);
}

}  // namespace orbidan::sound
