/*
 * Generates small wave and MIDI files in memory, so the tests need no sound files of their own.
 * Wave samples are computed here and framed by sound::MakeWaveFile. MIDI goes through three
 * layers: a list of events, TrackChunk around it, and MidiFileBytes with the header in front.
 */
#include "SoundBytes.h"

#include <cmath>
#include <numbers>

#include "WaveFile.h"

namespace orbidan::test {
namespace {

// Appends the low bytes, highest first, as MIDI files store numbers: 500 in 2 bytes becomes 01 F4.
void PutBigEndian(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

Bytes ToneWave(double seconds, double frequency)
{
    constexpr int Rate = 44100;
    // The length is cut to whole samples: 0.01 s gives 441. A negative length is not allowed.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // A peak of 12000 stays well inside the 16-bit range.
        samples[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * std::numbers::pi * frequency * t)));
    }
    return sound::MakeWaveFile(samples, Rate);
}

Bytes TrackChunk(const Bytes& events)
{
    Bytes chunk{'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<std::uint32_t>(events.size()), 4);
    chunk.insert(chunk.end(), events.begin(), events.end());
    return chunk;
}

// The tracks must already be framed by TrackChunk. The header's own length is 6, for the three
// 2-byte fields that follow it.
Bytes MidiFileBytes(std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks)
{
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    PutBigEndian(file, format, 2);
    PutBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(file, division, 2);
    for (const Bytes& track : tracks) {
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

Bytes OneNoteMidi(std::uint32_t lengthMs, std::uint32_t restMs)
{
    // 500 ticks per quarter at 500000 microseconds per quarter: a tick is 1 ms.
    const auto delta = [](std::uint32_t ms) {
        // A MIDI variable-length number, fixed at three bytes of 7 bits; the top bit says that
        // more follow. 1000 ms becomes 80 87 68. The range ends at 2097151 ms, as higher bits are
        // dropped.
        return Bytes{static_cast<std::uint8_t>(0x80 | ((ms >> 14) & 0x7F)),
                     static_cast<std::uint8_t>(0x80 | ((ms >> 7) & 0x7F)), static_cast<std::uint8_t>(ms & 0x7F)};
    };
    Bytes events{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000
                 0x00, 0xC0, 19,                            // church organ: it holds its level
                 0x00, 0x90, 60,   100};                    // note on
    const Bytes noteEnds = delta(lengthMs);
    events.insert(events.end(), noteEnds.begin(), noteEnds.end());
    events.insert(events.end(), {0x80, 60, 0});  // note off
    // The rest is the delta time before the end-of-track event, so it lengthens the track without
    // a sound.
    const Bytes trackEnds = restMs == 0 ? Bytes{0x00} : delta(restMs);
    events.insert(events.end(), trackEnds.begin(), trackEnds.end());
    events.insert(events.end(), {0xFF, 0x2F, 0x00});  // end of track
    return MidiFileBytes(0, 500, {TrackChunk(events)});
}

Bytes RepeatedNotesMidi(std::uint32_t lengthMs)
{
    constexpr std::uint8_t NoteMs = 100;  // then 50 ms of rest; both fit one byte of delta time
    constexpr std::uint8_t RestMs = 50;
    Bytes events{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000: a tick is 1 ms
                 0x00, 0xC0, 19};                           // church organ
    // Adds a note only while its whole 150 ms slot fits. For 400 ms that is two notes, at 0 and
    // 150, and the track ends at 300 ms. Below 150 ms there is no note, just the closing rest.
    for (std::uint32_t at = 0; at + NoteMs + RestMs <= lengthMs; at += NoteMs + RestMs) {
        // Each later note starts with the rest left over from the one before; the last rest goes
        // before the end of track.
        const Bytes note{at == 0 ? std::uint8_t{0} : RestMs,
                         0x90,
                         60,
                         100,  // note on
                         NoteMs,
                         0x80,
                         60,
                         0};  // note off
        events.insert(events.end(), note.begin(), note.end());
    }
    const Bytes ending{RestMs, 0xFF, 0x2F, 0x00};  // end of track
    events.insert(events.end(), ending.begin(), ending.end());
    return MidiFileBytes(0, 500, {TrackChunk(events)});
}

}  // namespace orbidan::test
