#include "WaveFile.h"

#include <string_view>

namespace orbidan::sound {
namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> MakeWaveFile(std::span<const std::int16_t> samples, int sampleRate)
{
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLittleEndian(out, 16, 4);                 // format chunk size
    PutLittleEndian(out, 1, 2);                  // PCM
    PutLittleEndian(out, 1, 2);                  // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);
    PutLittleEndian(out, kBytesPerSample, 2);    // block align
    PutLittleEndian(out, 16, 2);                 // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace orbidan::sound
