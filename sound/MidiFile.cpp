#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace orbidan::sound {
namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 bpm
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;

struct TempoChange {
    std::uint64_t Tick;
    std::uint32_t MicrosecondsPerQuarter;
};

struct TrackSummary {
    std::uint64_t EndTick = 0;
    int Notes = 0;
};

// Reads big-endian numbers, variable-length quantities and raw spans, failing
// with the given text when the bytes run out.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::string shortText)
        : bytes_(bytes), shortText_(std::move(shortText))
    {
    }

    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint8_t Peek() const
    {
        Need(1);
        return bytes_[pos_];
    }

    std::uint8_t Byte()
    {
        Need(1);
        return bytes_[pos_++];
    }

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
            const std::uint8_t b = Byte();
            value = (value << 7) | (b & 0x7Fu);
            if ((b & 0x80u) == 0) {
                return value;
            }
        }
        throw MidiFileError("a number longer than four bytes");
    }

    std::span<const std::uint8_t> Take(std::size_t count)
    {
        Need(count);
        const auto taken = bytes_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }

private:
    void Need(std::size_t count) const
    {
        if (Remaining() < count) {
            throw MidiFileError(shortText_);
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::string shortText_;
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

std::string TrackName(int number)
{
    return "track " + std::to_string(number);
}

// Walks one track's events up to its end; tempo changes go to the shared map.
TrackSummary ReadTrack(std::span<const std::uint8_t> chunk, int number, std::vector<TempoChange>& tempos)
{
    ByteReader in(chunk, TrackName(number) + " is cut short");
    TrackSummary summary;
    std::uint8_t runningStatus = 0;
    while (!in.AtEnd()) {
        summary.EndTick += in.VariableLength();
        std::uint8_t status = in.Peek();
        if (status >= 0x80) {
            in.Byte();
        } else if (runningStatus != 0) {
            status = runningStatus;
        } else {
            throw MidiFileError(TrackName(number) + " has data without a status byte");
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
            if (type == kMetaEndOfTrack) {
                return summary;
            }
            if (type == kMetaTempo && data.size() == 3) {
                const std::uint32_t tempo = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
                tempos.push_back({summary.EndTick, tempo == 0 ? kDefaultTempo : tempo});
            }
        } else {
            throw MidiFileError(TrackName(number) + " has an event a file cannot hold");
        }
    }
    return summary;
}

// Milliseconds from the start to the given tick, through the tempo map (ticks
// per quarter note) or the fixed frame rate (SMPTE division).
double TickToMs(std::uint64_t tick, std::uint16_t division, std::vector<TempoChange> tempos)
{
    if (division & 0x8000u) {
        const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
        const double rate = framesPerSecond == 29 ? 29.97 : framesPerSecond;
        return static_cast<double>(tick) * 1000.0 / (rate * (division & 0xFFu));
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
    double microseconds = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.Tick >= tick) {
            break;
        }
        microseconds += static_cast<double>(change.Tick - at) * tempo / division;
        at = change.Tick;
        tempo = change.MicrosecondsPerQuarter;
    }
    microseconds += static_cast<double>(tick - at) * tempo / division;
    return microseconds / 1000.0;
}

struct Header {
    std::uint16_t Format;
    std::uint16_t Tracks;
    std::uint16_t Division;
};

Header ReadHeader(ByteReader& in)
{
    const auto id = in.Take(4);
    if (!std::equal(id.begin(), id.end(), "MThd")) {
        throw MidiFileError("no MIDI header");
    }
    const std::uint32_t length = in.BigEndian(4);
    if (length < 6) {
        throw MidiFileError("a MIDI header too short");
    }
    const auto fields = in.Take(length);
    ByteReader header(fields, "a MIDI header too short");
    const Header h{static_cast<std::uint16_t>(header.BigEndian(2)), static_cast<std::uint16_t>(header.BigEndian(2)),
                   static_cast<std::uint16_t>(header.BigEndian(2))};
    if (h.Format > 1) {
        throw MidiFileError("MIDI format " + std::to_string(h.Format) + " is not supported");
    }
    if (h.Tracks == 0) {
        throw MidiFileError("no tracks");
    }
    if ((h.Division & 0x7FFFu) == 0 || ((h.Division & 0x8000u) && (h.Division & 0xFFu) == 0)) {
        throw MidiFileError("no valid time division");
    }
    return h;
}

}  // namespace

MidiFile ParseMidiFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        throw MidiFileError("the file is empty");
    }
    ByteReader in(bytes, "the file is cut short");
    if (bytes.size() < 4) {
        throw MidiFileError("no MIDI header");
    }
    const Header header = ReadHeader(in);
    std::vector<TempoChange> tempos;
    std::uint64_t endTick = 0;
    MidiFile file;
    while (file.Tracks < header.Tracks) {
        if (in.Remaining() < 8) {
            throw MidiFileError(TrackName(file.Tracks + 1) + " is missing");
        }
        const auto id = in.Take(4);
        const std::uint32_t length = in.BigEndian(4);
        const bool isTrack = std::equal(id.begin(), id.end(), "MTrk");
        if (isTrack && in.Remaining() < length) {
            throw MidiFileError(TrackName(file.Tracks + 1) + " is cut short");
        }
        const auto chunk = in.Take(length);
        if (isTrack) {
            const TrackSummary track = ReadTrack(chunk, ++file.Tracks, tempos);
            endTick = std::max(endTick, track.EndTick);
            file.Notes += track.Notes;
        }
    }
    file.LengthMs = std::llround(TickToMs(endTick, header.Division, std::move(tempos)));
    return file;
}

}  // namespace orbidan::sound
