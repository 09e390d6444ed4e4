// Renders a MIDI file to a 16-bit stereo wave file through FluidSynth, as fast
// as it goes, with the settings `fluidsynth -ni -g GAIN -r RATE -F WAV` uses:
//   orbidan_midi_render SOUNDFONT MIDI WAV GAIN RATE
// The asset tests and tools/sounds/loudness.py hear the tracks through it.
#include "FluidSynthApi.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// RenderOf fills every field from the command line, so the gain and rate defaults stand only for a
// Render made elsewhere.
struct Render {
    std::string soundFont, midi, wave;
    double gain = 0.2;
    double rate = 44100.0;
};

// Needs exactly five arguments after the program name. std::stod throws when a text does not start
// with a number, and main reports that like any other failure.
Render RenderOf(int argc, char** argv)
{
    if (argc != 6) {
        throw std::invalid_argument("usage: orbidan_midi_render SOUNDFONT MIDI WAV GAIN RATE");
    }
    return {argv[1], argv[2], argv[3], std::stod(argv[4]), std::stod(argv[5])};
}

// The delete function is a template argument, so the deleter stores nothing and each alias below
// is tied to its own FluidSynth function.
template <typename T, void (*Delete)(T*)>
struct Deleter {
    void operator()(T* object) const { Delete(object); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, delete_fluid_player>>;
using FileRenderer = std::unique_ptr<fluid_file_renderer_t, Deleter<fluid_file_renderer_t, delete_fluid_file_renderer>>;

// For FluidSynth's constructors, which return null on failure. The pointer is passed through, so a
// unique_ptr can take it in the same expression.
template <typename T>
T Checked(T object, const std::string& what)
{
    if (!object) {
        throw std::runtime_error("cannot " + what);
    }
    return object;
}

// Compares with FLUID_FAILED instead of testing for nonzero, because fluid_synth_sfload returns
// the sound font's id on success.
void CheckedCall(int result, const std::string& what)
{
    if (result == FLUID_FAILED) {
        throw std::runtime_error("cannot " + what);
    }
}

// The order matters throughout. The settings must be complete before the synthesizer and the file
// renderer read them, and the handles are destroyed in reverse, so the renderer and player go
// before the synthesizer they use, and the settings go last.
void RenderToFile(const Render& render)
{
    Settings settings(Checked(new_fluid_settings(), std::string("make FluidSynth's settings")));
    fluid_settings_setnum(settings.get(), "synth.gain", render.gain);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", render.rate);
    fluid_settings_setstr(settings.get(), "audio.file.name", render.wave.c_str());
    // The player's clock is the samples rendered, not the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);

    Synth synth(Checked(new_fluid_synth(settings.get()), std::string("start the synthesizer")));
    CheckedCall(fluid_synth_sfload(synth.get(), render.soundFont.c_str(), 1), "load " + render.soundFont);
    Player player(Checked(new_fluid_player(synth.get()), std::string("make the MIDI player")));
    CheckedCall(fluid_player_add(player.get(), render.midi.c_str()), "read " + render.midi);
    FileRenderer renderer(Checked(new_fluid_file_renderer(synth.get()), "write " + render.wave));
    CheckedCall(fluid_player_play(player.get()), "play " + render.midi);
    // Each block written also moves the player's clock on, so this loop is what drives the song
    // towards its end.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) {
            break;
        }
    }
    fluid_player_stop(player.get());
    fluid_player_join(player.get());
}

}  // namespace

// Catching here unwinds RenderToFile first, so its FluidSynth objects are deleted before the
// message is printed.
int main(int argc, char** argv)
{
    try {
        RenderToFile(RenderOf(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbidan_midi_render: %s\n", error.what());
        return 1;
    }
}
