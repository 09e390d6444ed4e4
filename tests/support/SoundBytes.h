#pragma once

#include <cstdint>
#include <vector>

#include "FileBytes.h"

namespace orbidan::test {

// A mono 44.1 kHz sine tone as wave file bytes.
Bytes ToneWave(double seconds, double frequency = 440.0);

// A Standard MIDI File (format 0, one millisecond per tick) that holds one
// organ note for the given length, then rests for restMs before its end.
Bytes OneNoteMidi(std::uint32_t lengthMs, std::uint32_t restMs = 0);

// As above, but a short organ note every 150 ms: wherever the
// track stands, a note sounds soon.
Bytes RepeatedNotesMidi(std::uint32_t lengthMs);

// The bytes of an "MTrk" chunk around the given events.
Bytes TrackChunk(const Bytes& events);

// A Standard MIDI File from a header and the given track chunks.
Bytes MidiFileBytes(std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks);

}  // namespace orbidan::test
