/*
 * Generates the game's sound files byte by byte, so that tests need no recorded ones. Effects
 * become silent waves and tracks become one-note MIDI files, each built in memory and then written
 * in one go. A file that cannot be opened for writing ends the work with an exception.
 */
#include "SoundFiles.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "WaveFile.h"

namespace soundfiles {

namespace {

constexpr int SampleRate = 22050;
constexpr int TicksPerQuarter = 1000;  // at the default tempo of 500 000 µs a quarter: 2 ticks a ms

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void Append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint32_t> bytes)
{
    for (auto byte : bytes) out.push_back(static_cast<std::uint8_t>(byte));
}

// Writes the lowest width bytes of value, highest first, as MIDI files store numbers: 1000 in two
// bytes is 0x03 0xE8.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// MIDI's variable-length form: groups of seven bits, highest first, with the top bit set on all
// but the last byte. 4000 is 31 * 128 + 32, so it becomes 0x9F 0x20.
void AppendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::vector<std::uint8_t> groups{static_cast<std::uint8_t>(value & 0x7f)};
    while ((value >>= 7) != 0) groups.insert(groups.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7f)));
    out.insert(out.end(), groups.begin(), groups.end());
}

}  // namespace

void WriteWave(const QString& path, std::chrono::milliseconds length)
{
    // 20 ms gives 22050 * 20 / 1000 = 441 samples; fractions are dropped.
    const std::vector<std::int16_t> silence(static_cast<std::size_t>(SampleRate * length.count() / 1000), 0);
    WriteBytes(path, orbidan::sound::MakeWaveFile(silence, SampleRate));
}

void WriteMidi(const QString& path, std::chrono::milliseconds length)
{
    std::vector<std::uint8_t> events;
    Append(events, {0x00, 0x90, 60, 1});  // a very soft middle C
    AppendVariableLength(events, static_cast<std::uint32_t>(2 * length.count()));
    // Note off once the delay above has passed, then at once the end-of-track event that a track
    // must close with.
    Append(events, {0x80, 60, 0, 0x00, 0xff, 0x2f, 0x00});

    std::vector<std::uint8_t> file;
    // A header of 6 bytes: format 0, one track, then the ticks per quarter.
    Append(file, {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
    AppendBigEndian(file, TicksPerQuarter, 2);
    Append(file, {'M', 'T', 'r', 'k'});
    // The track's length precedes its events, which is why they are collected first. A 2000 ms
    // track has 4 + 2 + 7 = 13 bytes.
    AppendBigEndian(file, static_cast<std::uint32_t>(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
    WriteBytes(path, file);
}

void WriteGameSounds(const QString& folder, std::chrono::milliseconds effectLength,
                     std::chrono::milliseconds trackLength)
{
    const QDir dir(folder);
    for (const char* effect : {"bomb.wav", "bomb2.wav", "poison.wav", "gas.wav", "victory.wav"})
        WriteWave(dir.filePath(QString::fromLatin1(effect)), effectLength);
    for (const char* track : {"symphony.mid", "t2.mid", "mash.mid", "lambada.mid"})
        WriteMidi(dir.filePath(QString::fromLatin1(track)), trackLength);
}

}  // namespace soundfiles
