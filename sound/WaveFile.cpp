#include "WaveFile.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace orbidan::sound {
namespace {

constexpr std::uint16_t PcmTag = 1;
constexpr std::uint16_t FloatTag = 3;
constexpr std::uint16_t ExtensibleTag = 0xFFFE;
constexpr std::uint32_t MaxChannels = 8;       // what the mixer converts from
constexpr std::uint32_t MinSampleRate = 1000;  // slower rates would swell many times over in the mixer
constexpr std::uint32_t MaxSampleRate = 384000;
constexpr int MaxChunksBeforeSamples = 1000;  // SDL gives up on a file after 10000
constexpr std::size_t ChunkHeader = 8;
constexpr std::size_t RiffHeader = 12;
constexpr std::size_t PlainFormatSize = 16;
constexpr std::size_t ExtensibleFormatSize = 40;
constexpr std::uint16_t ExtensibleExtraSize = 22;

using Bytes = std::span<const std::uint8_t>;

std::uint16_t LittleEndian16(Bytes bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t LittleEndian32(Bytes bytes, std::size_t at)
{
    return LittleEndian16(bytes, at) | (std::uint32_t{LittleEndian16(bytes, at + 2)} << 16);
}

bool HasId(Bytes bytes, std::size_t at, std::string_view id)
{
    return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The samples' encoding: the format tag, or in the extensible header the tag
// inside its sub-format GUID, whose other bytes are fixed.
std::optional<std::uint16_t> Encoding(Bytes format)
{
    const std::uint16_t tag = LittleEndian16(format, 0);
    if (tag != ExtensibleTag) {
        return tag;
    }
    if (format.size() < ExtensibleFormatSize || LittleEndian16(format, 16) < ExtensibleExtraSize) {
        return std::nullopt;
    }
    constexpr std::uint8_t GuidTail[] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    const Bytes guid = format.subspan(24, 16);
    if (!std::equal(guid.begin() + 2, guid.end(), std::begin(GuidTail))) {
        return std::nullopt;
    }
    return LittleEndian16(guid, 0);
}

// The frames the mixer converts. SDL's decoder widens 24-bit samples to 32
// bits; SDL_mixer then masks the length with ~(frame size - 1), which keeps
// whole frames for 1, 2, 4 and 8 channels and may keep less than one frame of
// the others.
std::uint64_t ConvertedFrames(std::uint32_t frames, std::uint32_t channels, std::uint32_t bits)
{
    const std::uint64_t frameBytes = std::uint64_t{channels} * (bits == 24 ? 4 : bits / 8);
    const std::uint64_t kept = (frames * frameBytes) & ~(frameBytes - 1);
    return kept / frameBytes;
}

// The converter makes floor(frames x outputRate / rate) frames; SDL_mixer 2.8
// frees an empty result twice.
bool MakesAFrame(std::uint64_t frames, std::uint32_t rate, int outputRate)
{
    return outputRate > 0 && frames * static_cast<std::uint64_t>(outputRate) >= rate;
}

bool IsPlayableFormat(Bytes format, std::uint32_t dataLength, int outputRate)
{
    if (format.size() < PlainFormatSize) {
        return false;
    }
    const std::optional<std::uint16_t> encoding = Encoding(format);
    const std::uint32_t channels = LittleEndian16(format, 2);
    const std::uint32_t rate = LittleEndian32(format, 4);
    const std::uint32_t blockAlign = LittleEndian16(format, 12);
    const std::uint32_t bits = LittleEndian16(format, 14);
    const bool knownSamples = (encoding == PcmTag && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                              (encoding == FloatTag && bits == 32);
    return knownSamples && channels >= 1 && channels <= MaxChannels && rate >= MinSampleRate && rate <= MaxSampleRate &&
           blockAlign * 8 == channels * bits &&
           MakesAFrame(ConvertedFrames(dataLength / blockAlign, channels, bits), rate, outputRate);
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

struct WaveSamples {
    Bytes Format;
    std::uint32_t DataLength;
};

}  // namespace

std::vector<std::uint8_t> MakeWaveFile(std::span<const std::int16_t> samples, int sampleRate)
{
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * BytesPerSample, 4);
    PutLittleEndian(out, BytesPerSample, 2);  // block align
    PutLittleEndian(out, 16, 2);              // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

namespace {

// The decoder takes the first format chunk and the first data chunk after it,
// and looks no further; chunks run inside the length the RIFF header gives.
std::optional<WaveSamples> FindSamples(Bytes bytes)
{
    if (bytes.size() < RiffHeader || !HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    const std::uint64_t riffEnd = ChunkHeader + std::uint64_t{LittleEndian32(bytes, 4)};
    if (riffEnd > bytes.size()) {
        return std::nullopt;
    }
    const Bytes riff = bytes.first(static_cast<std::size_t>(riffEnd));
    std::optional<Bytes> format;
    int chunks = 0;
    for (std::size_t at = RiffHeader; at < riff.size() && ++chunks <= MaxChunksBeforeSamples;) {
        if (riff.size() - at < ChunkHeader) {
            return std::nullopt;
        }
        const std::uint32_t length = LittleEndian32(riff, at + 4);
        if (length > riff.size() - at - ChunkHeader) {
            return std::nullopt;
        }
        if (HasId(riff, at, "data")) {
            return format ? std::optional<WaveSamples>({*format, length}) : std::nullopt;
        }
        if (HasId(riff, at, "fmt ") && !format) {
            format = riff.subspan(at + ChunkHeader, length);
        }
        at += ChunkHeader + length + (length & 1u);
    }
    return std::nullopt;
}

}  // namespace

bool IsPlayableWaveFile(Bytes bytes, int outputRate)
{
    const std::optional<WaveSamples> samples = FindSamples(bytes);
    return samples && IsPlayableFormat(samples->Format, samples->DataLength, outputRate);
}

std::optional<std::int64_t> PlayableWaveLengthMs(Bytes bytes, int outputRate)
{
    const std::optional<WaveSamples> samples = FindSamples(bytes);
    if (!samples || !IsPlayableFormat(samples->Format, samples->DataLength, outputRate)) {
        return std::nullopt;
    }
    const std::uint32_t rate = LittleEndian32(samples->Format, 4);
    const std::uint32_t blockAlign = LittleEndian16(samples->Format, 12);
    return static_cast<std::int64_t>(std::uint64_t{samples->DataLength / blockAlign} * 1000 / rate);
}

}  // namespace orbidan::sound
