#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace orbidan::sound {

// Why some bytes are not a playable Standard MIDI File, as a short text.
class MidiFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game needs to know of a Standard MIDI File (format 0 or 1).
struct MidiFile {
    std::int64_t LengthMs = 0;  // up to the last track's end, through the file's own tempo map
    int Tracks = 0;
    int Notes = 0;
};

// Checks the whole file and measures it; throws MidiFileError.
MidiFile ParseMidiFile(std::span<const std::uint8_t> bytes);

}  // namespace orbidan::sound
