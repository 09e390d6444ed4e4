#include "MidiFile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orbidan::sound {
namespace {

constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;

// Sums of ticks times tempos: even 2^32 events of 2^28 ticks each, at 2^24
// microseconds per quarter, stay far inside 2^128.
__extension__ typedef unsigned __int128 Wide;

struct TrackSummary {
    std::uint64_t EndTick = 0;
    int Notes = 0;
};

std::string TrackName(int number) { return "track " + std::to_string(number); }

// The first reason the bytes are not a playable file. Reading goes on to the
// end of the step it is in without looking further, and the steps stop there:
// a refusal is the usual outcome of a check, and costs no unwinding.
class Failure {
public:
    explicit operator bool() const { return !text_.empty(); }
    void Set(std::string text)
    {
        if (text_.empty()) {
            text_ = std::move(text);
        }
    }
    std::string& Text() { return text_; }

private:
    std::string text_;
};

// Reads big-endian numbers, variable-length quantities and raw spans. When the
// bytes run out it fails with the given text (in a track, the track's name
// comes first), reads zeros and empty spans from then on and stands at its end.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, Failure& failure, const char* shortText, int track = 0)
        : bytes_(bytes), failure_(failure), shortText_(shortText), track_(track)
    {
    }

    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint8_t Peek() { return Need(1) ? bytes_[pos_] : 0; }

    std::uint8_t Byte() { return Need(1) ? bytes_[pos_++] : 0; }

    std::uint32_t BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | Byte();
        }
        return value;
    }

    std::uint32_t VariableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Need(1)) {
                return 0;
            }
            const std::uint8_t b = bytes_[pos_++];
            value = (value << 7) | (b & 0x7Fu);
            if ((b & 0x80u) == 0) {
                return value;
            }
        }
        Stop("a number longer than four bytes");
        return 0;
    }

    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (!Need(count)) {
            return {};
        }
        const auto taken = bytes_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }

private:
    bool Need(std::size_t count)
    {
        if (Remaining() < count) {
            Stop(ShortText());
            return false;
        }
        return true;
    }

    std::string ShortText() const { return track_ == 0 ? shortText_ : TrackName(track_) + " " + shortText_; }

    void Stop(std::string text)
    {
        failure_.Set(std::move(text));
        pos_ = bytes_.size();
    }

    std::span<const std::uint8_t> bytes_;
    Failure& failure_;
    const char* shortText_;
    int track_;
    std::size_t pos_ = 0;
};

std::size_t ChannelDataBytes(std::uint8_t status)
{
    const unsigned kind = status & 0xF0u;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

bool IsNoteOn(std::uint8_t status, std::span<const std::uint8_t> data)
{
    return (status & 0xF0u) == 0x90 && data[1] != 0;
}

// Walks one track's events up to its end; tempo changes go to the shared map.
TrackSummary ReadTrack(std::span<const std::uint8_t> chunk, int number, std::vector<TempoChange>& tempos,
                       Failure& failure)
{
    ByteReader in(chunk, failure, "is cut short", number);
    TrackSummary summary;
    std::uint8_t runningStatus = 0;
    while (!in.AtEnd() && !failure) {
        summary.EndTick += in.VariableLength();
        std::uint8_t status = in.Peek();
        if (status >= 0x80) {
            in.Byte();
        } else if (runningStatus != 0) {
            status = runningStatus;
        } else {
            failure.Set(TrackName(number) + " has data without a status byte");
            break;
        }
        if (status < 0xF0) {
            runningStatus = status;
            const auto data = in.Take(ChannelDataBytes(status));
            summary.Notes += (data.size() == 2 && IsNoteOn(status, data)) ? 1 : 0;
        } else if (status == 0xF0 || status == 0xF7) {
            runningStatus = 0;
            in.Take(in.VariableLength());
        } else if (status == 0xFF) {
            runningStatus = 0;
            const std::uint8_t type = in.Byte();
            const auto data = in.Take(in.VariableLength());
            if (type == MetaEndOfTrack) {
                break;
            }
            if (type == MetaTempo && data.size() == 3) {
                const std::uint32_t tempo = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
                tempos.push_back({summary.EndTick, tempo == 0 ? DefaultTempo : tempo});
            }
        } else {
            failure.Set(TrackName(number) + " has an event a file cannot hold");
        }
    }
    return summary;
}

// The time up to a tick as a fraction of milliseconds, through the
// tempo map (ticks per quarter note) or the fixed frame rate (SMPTE division).
struct Duration {
    Wide Numerator;
    Wide Denominator;
};

Duration SmpteDuration(const MidiFile& file, std::uint64_t tick)
{
    const int framesPerSecond = -static_cast<std::int8_t>(file.Division >> 8);
    const Wide ticksPerFrame = file.Division & 0xFFu;
    // 29 stands for 29.97 frames a second (drop-frame time code).
    const Wide hundredthFramesPerSecond = framesPerSecond == 29 ? 2997 : Wide(framesPerSecond) * 100;
    return {Wide(tick) * 1000 * 100, hundredthFramesPerSecond * ticksPerFrame};
}

Duration TempoMapDuration(const MidiFile& file, std::uint64_t tick)
{
    std::vector<TempoChange> tempos = file.Tempos;
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
    Wide quarterMicroseconds = 0;  // microseconds times ticks per quarter
    std::uint64_t at = 0;
    std::uint32_t tempo = DefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.Tick >= tick) {
            break;
        }
        quarterMicroseconds += Wide(change.Tick - at) * tempo;
        at = change.Tick;
        tempo = change.MicrosecondsPerQuarter;
    }
    quarterMicroseconds += Wide(tick - at) * tempo;
    return {quarterMicroseconds, Wide(file.Division) * 1000};
}

// Whole milliseconds, rounded half up.
Wide MillisecondsUpTo(const MidiFile& file, std::uint64_t tick)
{
    const Duration duration = (file.Division & 0x8000u) ? SmpteDuration(file, tick) : TempoMapDuration(file, tick);
    return (duration.Numerator + duration.Denominator / 2) / duration.Denominator;
}

// A track too long to play is refused.
std::int64_t LengthMs(const MidiFile& file, Failure& failure)
{
    const Wide milliseconds = MillisecondsUpTo(file, file.EndTick);
    if (milliseconds > Wide(MaxTrackLengthMs)) {
        failure.Set("it would play for longer than a day");
        return 0;
    }
    return static_cast<std::int64_t>(milliseconds);
}

struct Header {
    std::uint16_t Format;
    std::uint16_t Tracks;
    std::uint16_t Division;
};

// The header's fields, or a failure.
Header ReadHeader(ByteReader& in, Failure& failure)
{
    const auto id = in.Take(4);
    if (!std::equal(id.begin(), id.end(), "MThd")) {
        failure.Set("no MIDI header");
        return {};
    }
    const std::uint32_t length = in.BigEndian(4);
    if (length < 6 && !failure) {
        failure.Set("a MIDI header too short");
    }
    ByteReader fields(in.Take(length), failure, "a MIDI header too short");
    const Header h{static_cast<std::uint16_t>(fields.BigEndian(2)), static_cast<std::uint16_t>(fields.BigEndian(2)),
                   static_cast<std::uint16_t>(fields.BigEndian(2))};
    if (failure) {
        return {};
    }
    if (h.Format > 1) {
        failure.Set("MIDI format " + std::to_string(h.Format) + " is not supported");
    } else if (h.Tracks == 0) {
        failure.Set("no tracks");
    } else if ((h.Division & 0x7FFFu) == 0 || ((h.Division & 0x8000u) && (h.Division & 0xFFu) == 0)) {
        failure.Set("no valid time division");
    }
    return h;
}

// The tracks the header announces, skipping chunks of other kinds.
void ReadTracks(ByteReader& in, std::uint16_t count, MidiFile& file, Failure& failure)
{
    while (file.Tracks < count && !failure) {
        if (in.Remaining() < 8) {
            failure.Set(TrackName(file.Tracks + 1) + " is missing");
            return;
        }
        const auto id = in.Take(4);
        const std::uint32_t length = in.BigEndian(4);
        const bool isTrack = std::equal(id.begin(), id.end(), "MTrk");
        if (isTrack && in.Remaining() < length) {
            failure.Set(TrackName(file.Tracks + 1) + " is cut short");
            return;
        }
        const auto chunk = in.Take(length);
        if (isTrack) {
            const TrackSummary track = ReadTrack(chunk, ++file.Tracks, file.Tempos, failure);
            file.EndTick = std::max(file.EndTick, track.EndTick);
            file.Notes += track.Notes;
        }
    }
}

}  // namespace

MidiFileCheck CheckMidiFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return {std::nullopt, "the file is empty"};
    }
    if (bytes.size() < 4) {
        return {std::nullopt, "no MIDI header"};
    }
    Failure failure;
    ByteReader in(bytes, failure, "the file is cut short");
    const Header header = ReadHeader(in, failure);
    MidiFile file;
    file.Division = header.Division;
    ReadTracks(in, header.Tracks, file, failure);
    if (!failure) {
        file.LengthMs = LengthMs(file, failure);
    }
    if (failure) {
        return {std::nullopt, std::move(failure.Text())};
    }
    return {std::move(file), {}};
}

std::int64_t MillisecondsAt(const MidiFile& file, std::uint64_t tick)
{
    return static_cast<std::int64_t>(MillisecondsUpTo(file, std::min(tick, file.EndTick)));
}

MidiFile ParseMidiFile(std::span<const std::uint8_t> bytes)
{
    MidiFileCheck check = CheckMidiFile(bytes);
    if (!check.File) {
        throw MidiFileError(check.Error);
    }
    return std::move(*check.File);
}

}  // namespace orbidan::sound
