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
// loaded once for the run; tracks are players on it, rendered by the mixer's
// music hook. Every call into FluidSynth is made under Locked().
class Synthesizer {
public:
    using Lock = std::unique_lock<std::mutex>;

    static void Open();   // the first audio device, on the caller's thread
    static void Close();  // the last one
    static void Load();   // the SoundFont, once for the run, on the output watch's thread

    static Lock Locked();

    // Waits for the load (or loads, when nobody has begun); throws
    // SynthesizerError saying why there is none, also while no device is open.
    static _fluid_synth_t* Get(Lock& lock);

    // On the bytes of a checked MIDI file; throws SynthesizerError.
    static _fluid_player_t* NewPlayer(Lock& lock, std::span<const std::uint8_t> midi);
    static void StopPlayer(const Lock& lock, _fluid_player_t* player);    // its notes end at once
    static void DeletePlayer(const Lock& lock, _fluid_player_t* player);  // its notes end at once

    static bool Sounding();              // a player plays, or notes still sound
    static void Hook();                  // after the mixer opened
    static std::uint64_t MixedFrames();  // since the start, at 44.1 kHz; stands while nothing is mixed
};

}  // namespace orbidan::sound
