/*
 * Builds wave files byte by byte and checks which of them IsPlayableWaveFile accepts. The helpers
 * nest: a body goes into Chunk, the chunks go into Riff, and a finished file can be spoilt by
 * WithRiffLength or by cutting its end. Accepted files are also loaded by SDL_mixer at the same
 * output rate, so the check cannot say yes to a file that the decoder turns into nothing. Refused
 * files are put to the check alone, so a refusal here says nothing of what the mixer would do with
 * them.
 */
#include "WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AudioDevice.h"

#include "SoundBytes.h"

namespace orbidan::sound {
namespace {

using test::Bytes;

// Appends the low bytes of the value, lowest first, as RIFF stores numbers: 8000 in 4 bytes
// becomes 40 1F 00 00. At most 4 bytes, as a wider shift of a 32-bit value is undefined.
void PutLittleEndian(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The length counts the body without the pad byte that keeps the next chunk on an even offset: a
// 5-byte body gives length 5 and 14 bytes in all. The id must have four characters.
Bytes Chunk(const std::string& id, const Bytes& body)
{
    Bytes out(id.begin(), id.end());
    PutLittleEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

// The cases fill this by position, and Bits comes before BlockAlign here although the file holds
// them the other way round. Swapping the members would silently change the cases.
struct Format {
    std::uint16_t Tag = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 8000;
    std::uint16_t Bits = 16;
    std::uint16_t BlockAlign = 2;
};

Bytes FormatChunk(const Format& f)
{
    Bytes body;
    PutLittleEndian(body, f.Tag, 2);
    PutLittleEndian(body, f.Channels, 2);
    PutLittleEndian(body, f.Rate, 4);
    // Bytes per second: 8000 frames of 2 bytes give 16000.
    PutLittleEndian(body, f.Rate * f.BlockAlign, 4);
    PutLittleEndian(body, f.BlockAlign, 2);
    PutLittleEndian(body, f.Bits, 2);
    return Chunk("fmt ", body);
}

// The extensible header around the given plain tag.
Bytes ExtensibleFormatChunk(std::uint16_t innerTag, std::uint16_t channels, std::uint16_t bits)
{
    Bytes body;
    PutLittleEndian(body, 0xFFFE, 2);
    PutLittleEndian(body, channels, 2);
    PutLittleEndian(body, 8000, 4);
    PutLittleEndian(body, 8000u * channels * bits / 8, 4);
    PutLittleEndian(body, channels * bits / 8u, 2);
    PutLittleEndian(body, bits, 2);
    // The bytes that follow this field: 2 + 4 + 2 + 14 = 22.
    PutLittleEndian(body, 22, 2);
    PutLittleEndian(body, bits, 2);
    PutLittleEndian(body, 0, 4);
    PutLittleEndian(body, innerTag, 2);
    body.insert(body.end(), {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    return Chunk("fmt ", body);
}

Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// "RIFF", its length as the chunks give it, "WAVE" and the chunks.
Bytes Riff(const std::vector<Bytes>& chunks)
{
    const Bytes body = Join(chunks);
    Bytes out{'R', 'I', 'F', 'F'};
    // The length leaves out "RIFF" and itself but counts "WAVE", hence the 4. A default format
    // chunk (24 bytes) and SomeSamples in a data chunk (72) give 100, in a file of 108 bytes.
    PutLittleEndian(out, static_cast<std::uint32_t>(body.size() + 4), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Patches its own copy, so the file passed in stays intact for the next case. The file needs at
// least 8 bytes.
Bytes WithRiffLength(Bytes file, std::uint32_t length)
{
    file[4] = static_cast<std::uint8_t>(length);
    file[5] = static_cast<std::uint8_t>(length >> 8);
    file[6] = static_cast<std::uint8_t>(length >> 16);
    file[7] = static_cast<std::uint8_t>(length >> 24);
    return file;
}

const Bytes SomeSamples(64, 0x10);

constexpr int MixerRate = 44100;

// SDL_mixer's own effect loader, on a silent output at the rate: the bytes of
// 16-bit stereo it makes of the file.
std::optional<Uint32> MixerBytes(const Bytes& file, int rate)
{
    PreferSilentOutput();
    // With no changes allowed, the mixer keeps the requested rate, and the resampling that the
    // cases count on takes place.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
        return std::nullopt;
    }
    // The 1 makes the loader close the SDL_RWops, which reads straight from the file's memory.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    const std::optional<Uint32> length = chunk == nullptr ? std::nullopt : std::optional(chunk->alen);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return length;
}

struct Case {
    const char* Name;
    Bytes Content;
    int OutputRate = MixerRate;
};

TEST(WaveFileTest, AcceptsWhatTheDecoderPlays)
{
    // Frame counts decide the edge cases. At 44100 Hz, two frames of 48000 Hz give 2 * 44100 /
    // 48000 = 1.84, cut to one, while a single frame gives 0.92, cut to none; at an output of
    // 48000 Hz the single frame survives. The 63 bytes of 24-bit mono are 21 frames and bring a
    // pad byte after the samples.
    const Case cases[] = {
        {"the game's own kind", test::ToneWave(0.01)},
        {"8-bit stereo", Riff({FormatChunk({1, 2, 22050, 8, 2}), Chunk("data", SomeSamples)})},
        {"exactly one frame", Riff({FormatChunk({1, 2, 8000, 16, 4}), Chunk("data", {1, 2, 3, 4})})},
        {"one frame at the output's own rate", Riff({FormatChunk({1, 2, 48000, 16, 4}), Chunk("data", {1, 2, 3, 4})}),
         48000},
        {"two frames that resample to one", Riff({FormatChunk({1, 2, 48000, 16, 4}), Chunk("data", Bytes(8, 1))})},
        {"two frames of three channels", Riff({FormatChunk({1, 3, 8000, 16, 6}), Chunk("data", Bytes(12, 1))})},
        {"24-bit mono", Riff({FormatChunk({1, 1, 48000, 24, 3}), Chunk("data", Bytes(63, 1))})},
        {"32-bit float, 8 channels", Riff({FormatChunk({3, 8, 44100, 32, 32}), Chunk("data", SomeSamples)})},
        {"extensible 24-bit PCM", Riff({ExtensibleFormatChunk(1, 2, 24), Chunk("data", Bytes(60, 1))})},
        {"a list chunk and an odd one on the way",
         Riff({Chunk("LIST", Bytes(5, 'x')), FormatChunk({}), Chunk("junk", Bytes(3, 0)), Chunk("data", SomeSamples)})},
        {"chunks after the samples are not looked at",
         Join({Riff({FormatChunk({}), Chunk("data", SomeSamples)}), Bytes{'t', 'a', 'i', 'l'}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(IsPlayableWaveFile(c.Content, c.OutputRate));
        // One frame of 16-bit stereo is 4 bytes. No value, from a closed output or a failed load,
        // counts as 0 and fails.
        EXPECT_GE(MixerBytes(c.Content, c.OutputRate).value_or(0), 4u) << SDL_GetError();
    }
}

TEST(WaveFileTest, RefusesWhatItCannotVouchFor)
{
    const Bytes fmt = FormatChunk({});
    const Bytes data = Chunk("data", SomeSamples);
    const Bytes good = Riff({fmt, data});
    // The length cases start from the good file, whose RIFF length is 100 in 108 bytes: 108 claims
    // 8 bytes too many, and 99 leaves the data chunk one byte outside the RIFF chunk.
    const Case cases[] = {
        {"a MIDI file", test::OneNoteMidi(10)},
        {"no format", Riff({data})},
        {"the format after the samples", Riff({data, fmt})},
        {"no samples", Riff({fmt})},
        {"an empty data chunk", Riff({fmt, Chunk("data", {})})},
        {"less than one frame", Riff({FormatChunk({1, 2, 8000, 16, 4}), Chunk("data", {1, 2})})},
        {"one frame that resamples to none", Riff({FormatChunk({1, 2, 48000, 16, 4}), Chunk("data", {1, 2, 3, 4})})},
        {"one frame at a closed mixer's rate", Riff({FormatChunk({1, 2, 8000, 16, 4}), Chunk("data", {1, 2, 3, 4})}),
         0},
        {"one frame of three channels, cut short by the mixer",
         Riff({FormatChunk({1, 3, 8000, 16, 6}), Chunk("data", Bytes(6, 1))})},
        {"a short format chunk", Riff({Chunk("fmt ", Bytes(14, 1)), data})},
        {"MS ADPCM", Riff({FormatChunk({2, 1, 8000, 4, 256}), data})},
        {"12-bit PCM", Riff({FormatChunk({1, 1, 8000, 12, 2}), data})},
        {"64-bit float", Riff({FormatChunk({3, 1, 8000, 64, 8}), data})},
        {"no channels", Riff({FormatChunk({1, 0, 8000, 16, 0}), data})},
        {"nine channels", Riff({FormatChunk({1, 9, 8000, 8, 9}), data})},
        {"a sample rate of 999 Hz", Riff({FormatChunk({1, 1, 999, 16, 2}), data})},
        {"a sample rate of 384001 Hz", Riff({FormatChunk({1, 1, 384001, 16, 2}), data})},
        {"a block that does not fit the frame", Riff({FormatChunk({1, 1, 8000, 16, 4}), data})},
        {"an extensible header of an unknown kind", Riff({ExtensibleFormatChunk(2, 1, 16), data})},
        {"the data chunk past the end", Bytes(good.begin(), good.end() - 1)},
        {"the RIFF chunk past the end", WithRiffLength(good, static_cast<std::uint32_t>(good.size()))},
        {"the data chunk past the RIFF chunk", WithRiffLength(good, static_cast<std::uint32_t>(good.size() - 9))},
        {"a RIFF length of zero", WithRiffLength(good, 0)},
        {"a thousand chunks before the samples", Riff({fmt, Join(std::vector<Bytes>(999, Chunk("pad ", {}))), data})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(IsPlayableWaveFile(c.Content, c.OutputRate));
    }
    // The other side of the limit: with the format chunk, 998 pads make 999 chunks before the
    // samples and pass, while 999 pads make the thousand refused above.
    EXPECT_TRUE(IsPlayableWaveFile(Riff({fmt, Join(std::vector<Bytes>(998, Chunk("pad ", {}))), data}), MixerRate));
}

}  // namespace
}  // namespace orbidan::sound
