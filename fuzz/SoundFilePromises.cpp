/*
 * Checks accepted sound data by a second route and returns a sentence about the first mismatch, or
 * nothing. For a track, the reader's length is compared with one recomputed here in exact
 * integers, from the tempo map or from the frame rate. For a wave file, each output rate that the
 * check accepts is tried through SDL's decoder and converter. StopIfBroken turns a returned
 * sentence into an abort.
 */
#include "SoundFilePromises.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "MidiFile.h"
#include "WaveFile.h"

namespace orbidan::fuzz {
namespace {

using sound::MidiFile;
using sound::TempoChange;

// Ticks multiplied by microseconds per quarter can outgrow 64 bits, so the sums are kept in 128.
__extension__ typedef unsigned __int128 Wide;

// std::to_string takes no 128-bit value, so the digits are peeled off from the last one; the do
// loop makes zero come out as "0".
std::string Text(Wide value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// Rounded half up.
Wide Divided(Wide numerator, Wide denominator)
{
    // 5 / 2 gives 2 with remainder 1, and 2 * 1 >= 2 rounds it to 3; 7 / 3 stays 2. The
    // denominator must not be zero.
    return numerator / denominator + (2 * (numerator % denominator) >= denominator ? 1 : 0);
}

// Each tempo holds from its tick to the next change (the last one set at a
// tick wins), or to the end; before the first change the default holds.
Wide TempoMapMilliseconds(const MidiFile& file)
{
    std::vector<TempoChange> spans{{0, sound::DefaultTempo}};
    for (const TempoChange& change : file.Tempos) {
        spans.push_back(change);
    }
    // Stability keeps changes at one tick in file order, so all but the last get an empty span;
    // the default, put in first, likewise yields to a change at tick 0.
    std::stable_sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    Wide quarterMicroseconds = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Clamping both ends to EndTick makes changes beyond it add nothing and keeps the unsigned
        // difference from wrapping.
        const std::uint64_t from = std::min(spans[i].Tick, file.EndTick);
        const std::uint64_t to = i + 1 < spans.size() ? std::min(spans[i + 1].Tick, file.EndTick) : file.EndTick;
        quarterMicroseconds += Wide(to - from) * spans[i].MicrosecondsPerQuarter;
    }
    // 960 ticks at 500000 with a Division of 480 make 480000000 / 480000 = 1000 ms.
    return Divided(quarterMicroseconds, Wide(file.Division) * 1000);
}

Wide SmpteMilliseconds(const MidiFile& file)
{
    // The high byte is the frame rate negated in two's complement: 0xE728 gives 256 - 231 = 25
    // frames of 0x28 = 40 ticks, so 1000 ticks last 1000 ms.
    const int framesPerSecond = 256 - (file.Division >> 8);
    const Wide ticksPerFrame = file.Division & 0xFFu;
    if (framesPerSecond == 29) {  // 29.97
        return Divided(Wide(file.EndTick) * 100000, ticksPerFrame * 2997);
    }
    return Divided(Wide(file.EndTick) * 1000, ticksPerFrame * framesPerSecond);
}

// What sound servers give the mixer.
constexpr int OutputRates[] = {44100, 48000};

// The bytes SDL_mixer's effect loader ends with: SDL's wave decoder, then its
// conversion to the mixer's 16-bit stereo at the rate, of the decoded length
// masked as it masks it.
std::optional<Uint32> MixerLength(const SDL_AudioSpec& spec, const Uint8* samples, Uint32 length, int rate)
{
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, rate) < 0) {
        return std::nullopt;
    }
    const Uint32 sampleSize = (spec.format & 0xFFu) / 8u * spec.channels;
    // With 4-byte frames the mask is ~3, so 4103 bytes become 4100.
    cvt.len = static_cast<int>(length & ~(sampleSize - 1));
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
    // len_mult.
    std::vector<Uint8> buffer(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::copy_n(samples, cvt.len, buffer.begin());
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        return std::nullopt;
    }
    return static_cast<Uint32>(cvt.len_cvt);
}

std::optional<std::string> BrokenDecoding(std::span<const std::uint8_t> bytes, int rate)
{
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the source itself, also when loading fails.
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return std::string("accepted a wave file that SDL refuses: ") + SDL_GetError();
    }
    const std::optional<Uint32> converted = MixerLength(spec, samples, length, rate);
    SDL_FreeWAV(samples);
    if (!converted) {
        return "accepted a wave file that SDL cannot convert to " + std::to_string(rate) + " Hz: " + SDL_GetError();
    }
    // A frame of 16-bit stereo takes 4 bytes.
    if (*converted < 4) {
        return "accepted a wave file that makes no whole frame at " + std::to_string(rate) + " Hz";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BrokenTrackPromise(std::span<const std::uint8_t> bytes)
{
    const sound::MidiFileCheck check = sound::CheckMidiFile(bytes);
    if (!check.File) {
        return check.Error.empty() ? std::optional<std::string>("refused a track without a reason") : std::nullopt;
    }
    const MidiFile& file = *check.File;
    const Wide recomputed = (file.Division & 0x8000u) ? SmpteMilliseconds(file) : TempoMapMilliseconds(file);
    // Tested before the comparison below, where a negative length would turn into a huge unsigned
    // one.
    if (file.LengthMs < 0 || file.LengthMs > sound::MaxTrackLengthMs) {
        return "accepted a track of " + std::to_string(file.LengthMs) + " ms";
    }
    if (recomputed != Wide(file.LengthMs)) {
        return "a track measured at " + std::to_string(file.LengthMs) + " ms lasts " + Text(recomputed) + " ms";
    }
    if (file.Tracks < 1 || file.Notes < 0) {
        return "accepted " + std::to_string(file.Tracks) + " tracks with " + std::to_string(file.Notes) + " notes";
    }
    return std::nullopt;
}

std::optional<std::string> BrokenWavePromise(std::span<const std::uint8_t> bytes)
{
    for (const int rate : OutputRates) {
        // A refusal promises nothing, so only accepted rates are tried.
        if (!sound::IsPlayableWaveFile(bytes, rate)) {
            continue;
        }
        std::optional<std::string> broken = BrokenDecoding(bytes, rate);
        if (broken) {
            return broken;
        }
    }
    return std::nullopt;
}

void StopIfBroken(const std::optional<std::string>& broken)
{
    if (broken) {
        // The message goes out first, as abort ends the process, which libFuzzer reports as a
        // crash.
        std::fprintf(stderr, "broken promise: %s\n", broken->c_str());
        std::abort();
    }
}

}  // namespace orbidan::fuzz
