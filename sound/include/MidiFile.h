#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbidan::sound {

// Why some bytes are not a playable Standard MIDI File, as a short text.
class MidiFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Until the first set-tempo event, a quarter note lasts half a second: 120 bpm.
constexpr std::uint32_t DefaultTempo = 500000;

// A set-tempo event: from its tick on, a quarter note lasts this long.
struct TempoChange {
    std::uint64_t Tick;
    std::uint32_t MicrosecondsPerQuarter;
};

// What the game needs to know of a Standard MIDI File (format 0 or 1).
struct MidiFile {
    std::int64_t LengthMs = 0;  // up to the last track's end, through the file's own tempo map
    int Tracks = 0;
    int Notes = 0;
    // The timing the length comes from.
    std::uint16_t Division = 0;       // as the header gives it: ticks per quarter, or SMPTE frames
    std::uint64_t EndTick = 0;        // where the longest track ends
    std::vector<TempoChange> Tempos;  // in the order of the file; a later one at the same tick wins
};

// The longest track the game plays: a file that would last longer is refused.
constexpr std::int64_t MaxTrackLengthMs = std::int64_t{24} * 60 * 60 * 1000;

// The file measured, or why it is not a playable file.
struct MidiFileCheck {
    std::optional<MidiFile> File;
    std::string Error;  // when there is no file
};

// Checks the whole file and measures it.
MidiFileCheck CheckMidiFile(std::span<const std::uint8_t> bytes);

// The time from the file's start to the tick (at most its end), through its own timing.
std::int64_t MillisecondsAt(const MidiFile& file, std::uint64_t tick);

// As CheckMidiFile; throws MidiFileError with the reason.
MidiFile ParseMidiFile(std::span<const std::uint8_t> bytes);

}  // namespace orbidan::sound
