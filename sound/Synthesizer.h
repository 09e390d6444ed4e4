#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>

struct _fluid_synth_t;
struct _fluid_player_t;

namespace orbidan::sound {

// Why the music cannot be synthesized, as a short text.
class SynthesizerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's one FluidSynth synthesizer with the General MIDI SoundFont,
// loaded once for the run and independent of the output. Tracks are players on
// it; the mixer's music hook renders it at 44.1 kHz. Every call into FluidSynth,
// from any thread, is made while holding the lock that Lock() returns.
class Synthesizer {
public:
    using Lock = std::unique_lock<std::mutex>;

    // Each audio device opens it and closes it; the first open starts the
    // load on a thread of its own (or, with no thread to be had, leaves it to
    // the first track). It stays loaded once loaded.
    static void Open();
    static void Close();

    static Lock Locked();

    // Waits for the load; the synthesizer, or SynthesizerError saying why none
    // can be had (also while no audio device is open).
    static _fluid_synth_t* Get(Lock& lock);

    // A player on the synthesizer for the bytes of a checked MIDI file;
    // throws SynthesizerError.
    static _fluid_player_t* NewPlayer(Lock& lock, std::span<const std::uint8_t> midi);
    static void StopPlayer(const Lock& lock, _fluid_player_t* player);    // its notes end at once
    static void DeletePlayer(const Lock& lock, _fluid_player_t* player);  // its notes end at once

    static bool Sounding();  // a player plays, or notes still sound
    static void Hook();      // after the mixer opened: the music is mixed from now on
    // Output mixed since the program started, at 44.1 kHz; stands while none is.
    static std::uint64_t MixedFrames();
    static std::int64_t MixedMilliseconds();
};

}  // namespace orbidan::sound
