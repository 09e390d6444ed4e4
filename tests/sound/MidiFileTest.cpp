/*
 * Checks the lengths, track and note counts and error texts that the MIDI parser gives for files
 * built byte by byte. Events are joined with delta times, wrapped by TrackChunk and put behind a
 * header by MidiFileBytes, so each expected length follows from ticks, division and tempo. Good
 * files go through ParseMidiFile; bad ones go through CheckMidiFile as well, and both must give
 * the same reason.
 */
#include "MidiFile.h"

#include <gtest/gtest.h>

#include <string>

#include "SoundBytes.h"

namespace orbidan::sound {
namespace {

using test::Bytes;
using test::MidiFileBytes;
using test::TrackChunk;

// The leading zero is a delta time, so the track ends at the tick of the event before it.
const Bytes EndOfTrack{0x00, 0xFF, 0x2F, 0x00};

Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A variable-length quantity, as delta times are written.
Bytes Vlq(std::uint32_t value)
{
    // The low seven bits come last with the top bit clear; higher groups go in front with it set.
    // 480 is 3 * 128 + 96 and becomes 0x83 0x60, while zero still gives one byte.
    Bytes out{static_cast<std::uint8_t>(value & 0x7Fu)};
    while ((value >>= 7) != 0) {
        out.insert(out.begin(), static_cast<std::uint8_t>(0x80u | (value & 0x7Fu)));
    }
    return out;
}

Bytes Tempo(std::uint32_t microsecondsPerQuarter)
{
    // High byte first, so 500000 becomes 07 A1 20. Bits above the 24th are dropped, and the caller
    // has to put a delta time in front.
    return {0xFF,
            0x51,
            0x03,
            static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
            static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
            static_cast<std::uint8_t>(microsecondsPerQuarter)};
}

// One track: the tempo at its start, then its end the given ticks later.
Bytes TempoThenEndAfter(std::uint16_t division, std::uint32_t tempo, std::uint32_t ticks)
{
    return MidiFileBytes(0, division,
                         {TrackChunk(Join(Join({0x00}, Tempo(tempo)), Join(Vlq(ticks), {0xFF, 0x2F, 0x00})))});
}

// The header's count of tracks, set apart from the chunks that follow.
Bytes AnnounceTracks(Bytes file, std::uint8_t count)
{
    // The low byte of the count, which follows the chunk name, its length and the format; the high
    // byte at 10 is left alone.
    file[11] = count;
    return file;
}

TEST(MidiFileTest, MeasuresOneNoteTrack)
{
    const MidiFile file = ParseMidiFile(test::OneNoteMidi(1234));
    EXPECT_EQ(file.LengthMs, 1234);
    EXPECT_EQ(file.Tracks, 1);
    EXPECT_EQ(file.Notes, 1);
}

TEST(MidiFileTest, FollowsTempoChangesOfTheConductorTrack)
{
    // 480 ticks per quarter: one quarter at 120 bpm (500 ms), then one at 240 bpm (250 ms).
    const Bytes conductor = TrackChunk(Join({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,         // 500000
                                             0x83, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90},  // 250000 at 480
                                            EndOfTrack));
    // The conductor track ends at tick 480 and this one at 960, so 750 ms comes out only if the
    // first track's tempos also time the second.
    const Bytes notes = TrackChunk(Join({0x00, 0x90, 60, 90, 0x87, 0x40, 0x80, 60, 0}, EndOfTrack));  // off at 960
    const MidiFile file = ParseMidiFile(MidiFileBytes(1, 480, {conductor, notes}));
    EXPECT_EQ(file.LengthMs, 750);
    EXPECT_EQ(file.Tracks, 2);
}

TEST(MidiFileTest, CountsNotesUnderRunningStatus)
{
    // Three note-ons under one status byte; velocity 0 is a note-off.
    const Bytes events{0x00, 0x90, 60, 90, 0x10, 64, 90, 0x10, 67, 90, 0x60, 60, 0, 0x00, 64, 0, 0x00, 67, 0};
    const MidiFile file = ParseMidiFile(MidiFileBytes(0, 96, {TrackChunk(Join(events, EndOfTrack))}));
    EXPECT_EQ(file.Notes, 3);
    // The deltas 16, 16 and 96 make 128, and 128 / 96 * 500 ms is 666.67, so cutting off the
    // fraction would fail here.
    EXPECT_EQ(file.LengthMs, 667);  // 128 ticks of 96 per quarter at 120 bpm
}

TEST(MidiFileTest, TimesSmpteDivisionByFrames)
{
    struct Case {
        const char* Name;
        std::uint16_t Division;  // minus the frames a second, then the ticks a frame
        std::uint32_t Ticks;
        std::int64_t LengthMs;
    };
    // The high byte is a negative number: 0xE7 is -25, and with 0x28, or 40, ticks a frame that
    // makes 1000 ticks a second, whatever the tempo. In the last case 29.97 * 100 gives 2997 ticks
    // a second; a plain 29 would give 1033 ms.
    const Case cases[] = {
        {"25 frames a second, 40 ticks a frame", 0xE728, 2000, 2000},
        {"30 frames a second, 100 ticks a frame", 0xE264, 3000, 1000},
        {"29 stands for 29.97 frames a second", 0xE364, 2997, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Bytes events = Join(Join({0x00, 0x90, 60, 90}, Vlq(c.Ticks)), {0x80, 60, 0});
        EXPECT_EQ(ParseMidiFile(MidiFileBytes(0, c.Division, {TrackChunk(Join(events, EndOfTrack))})).LengthMs,
                  c.LengthMs);
    }
}

TEST(MidiFileTest, SkipsUnknownChunks)
{
    const Bytes unknown{'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2};
    // The header is made for no tracks and then told of one, so the unknown chunk can stand before
    // the track without being counted.
    const Bytes file = Join(MidiFileBytes(0, 500, {}), Join(unknown, TrackChunk(EndOfTrack)));
    EXPECT_EQ(ParseMidiFile(AnnounceTracks(file, 1)).Tracks, 1);
}

TEST(MidiFileTest, MeasuresExtremeTimingExactly)
{
    constexpr std::uint32_t LongestDelta = (1u << 28) - 1;
    constexpr std::uint32_t Day = 24 * 60 * 60 * 1000;
    struct Case {
        const char* Name;
        Bytes Content;
        std::int64_t LengthMs;
    };
    // Lengths are ticks * tempo / division in microseconds, rounded to the nearest millisecond.
    // The first is 268435.455 ms and goes down; the fourth is about 4096124.99 ms and goes up, so
    // lost precision would show.
    const Case cases[] = {
        {"the longest delta at the shortest tempo", TempoThenEndAfter(1, 1, LongestDelta), 268435},
        {"the finest division at the shortest tempo", TempoThenEndAfter(0x7FFF, 1, LongestDelta), 8},
        {"a day exactly, a millisecond a tick", TempoThenEndAfter(1000, 1000000, Day), Day},
        {"the longest delta at the default tempo", TempoThenEndAfter(0x7FFF, 500000, LongestDelta), 4096125},
        {"a tempo of zero counts as the default", TempoThenEndAfter(1000, 0, 1000), 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseMidiFile(c.Content).LengthMs, c.LengthMs);
    }
}

TEST(MidiFileTest, LastTempoAtATickWinsAndTemposAfterTheEndDoNotCount)
{
    // 1000 ticks per quarter: 1000 ticks at 2 s per quarter, set after 1 s at the same tick.
    const Bytes conductor = TrackChunk(Join(Join(Join({0x00}, Tempo(1000000)), Join({0x00}, Tempo(2000000))),
                                            Join(Join(Vlq(1000), Tempo(1)), Join(Vlq(0), {0xFF, 0x2F, 0x00}))));
    // Of the two tempos at tick 0 the later one counts, so 1000 ticks last 2000 ms. The tempo at
    // tick 1000 falls on the end and times nothing, yet it stays in the list as the third entry.
    const MidiFile file = ParseMidiFile(MidiFileBytes(1, 1000, {conductor}));
    EXPECT_EQ(file.LengthMs, 2000);
    EXPECT_EQ(file.Tempos.size(), 3u);
}

TEST(MidiFileTest, MeasuresThousandsOfTracks)
{
    // 65535 tracks are the most a 16-bit count can hold. The only note is in the last one, so the
    // parser has to get through them all.
    std::vector<Bytes> tracks(65534, TrackChunk(EndOfTrack));
    tracks.push_back(TrackChunk(Join({0x00, 0x90, 60, 90, 0x87, 0x68, 0x80, 60, 0}, EndOfTrack)));  // off at 1000
    const MidiFile file = ParseMidiFile(MidiFileBytes(1, 1000, tracks));
    EXPECT_EQ(file.Tracks, 65535);
    EXPECT_EQ(file.Notes, 1);
    EXPECT_EQ(file.LengthMs, 500);
}

struct BadFile {
    const char* Name;
    Bytes Content;
    std::string Reason;
};

TEST(MidiFileTest, RejectsWhatIsNotAPlayableFile)
{
    const Bytes oneNote = test::OneNoteMidi(500);
    // The garbage has 14 bytes, as many as a whole header, so it fails on content and not on
    // length. Four bytes with the top bit set are overlong even if the track ends there, while a
    // lone 0x81 at the end is cut short. The day plus one millisecond is the counterpart of the
    // exact day accepted above.
    const BadFile cases[] = {
        {"empty", {}, "the file is empty"},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}, "no MIDI header"},
        {"a wave file", test::ToneWave(0.01), "no MIDI header"},
        {"header cut short", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}, "the file is cut short"},
        {"header without tracks", MidiFileBytes(0, 480, {}), "no tracks"},
        {"announced track missing", AnnounceTracks(MidiFileBytes(1, 480, {TrackChunk(EndOfTrack)}), 2),
         "track 2 is missing"},
        {"format 2", MidiFileBytes(2, 480, {TrackChunk(EndOfTrack)}), "MIDI format 2 is not supported"},
        {"no time division", MidiFileBytes(0, 0, {TrackChunk(EndOfTrack)}), "no valid time division"},
        {"truncated", Bytes(oneNote.begin(), oneNote.end() - 5), "track 1 is cut short"},
        {"event cut short", MidiFileBytes(0, 480, {TrackChunk({0x00, 0x90, 60})}), "track 1 is cut short"},
        {"data without status", MidiFileBytes(0, 480, {TrackChunk(Join({0x00, 60, 90}, EndOfTrack))}),
         "track 1 has data without a status byte"},
        {"system message in a file", MidiFileBytes(0, 480, {TrackChunk(Join({0x00, 0xF1, 0x00}, EndOfTrack))}),
         "track 1 has an event a file cannot hold"},
        {"overlong number", MidiFileBytes(0, 480, {TrackChunk({0xFF, 0xFF, 0xFF, 0xFF, 0x7F})}),
         "a number longer than four bytes"},
        {"overlong number at the end", MidiFileBytes(0, 480, {TrackChunk({0xFF, 0xFF, 0xFF, 0xFF})}),
         "a number longer than four bytes"},
        {"number cut short", MidiFileBytes(0, 480, {TrackChunk({0x00, 0xFF, 0x01, 0x81})}), "track 1 is cut short"},
        {"a millisecond longer than a day", TempoThenEndAfter(1000, 1000000, 24 * 60 * 60 * 1000 + 1),
         "it would play for longer than a day"},
        {"the longest delta at the longest tempo", TempoThenEndAfter(1, 0xFFFFFF, (1u << 28) - 1),
         "it would play for longer than a day"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.Name);
        const MidiFileCheck check = CheckMidiFile(bad.Content);
        EXPECT_FALSE(check.File);
        EXPECT_EQ(check.Error, bad.Reason);
        try {
            ParseMidiFile(bad.Content);
            ADD_FAILURE() << "accepted";
        } catch (const MidiFileError& error) {
            EXPECT_EQ(error.what(), bad.Reason);
        }
    }
}

}  // namespace
}  // namespace orbidan::sound
