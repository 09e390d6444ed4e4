#include "Synthesizer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "FluidSynthApi.h"

namespace orbidan::sound {
namespace {

constexpr double SampleRate = 44100;
constexpr int BytesPerFrame = 4;  // 16-bit stereo, as the mixer opens
constexpr const char* GeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// FluidSynth's gain as SDL_mixer 2.6 set it for the game's music volume
// (1.2 x 16 / 128): the tracks peak near 0.43 of full scale under effects at
// 0.6 of it, and nothing clips.
constexpr double MusicGain = 0.15;

// Reverberation and chorus as FluidSynth 2.3 has them by default; 2.4 changed
// its defaults, which made the same tracks up to 1.1 dB quieter.
struct NumberSetting {
    const char* Name;
    double Value;
};
constexpr NumberSetting Effects[] = {
    {"synth.reverb.room-size", 0.2}, {"synth.reverb.damp", 0.0},  {"synth.reverb.width", 0.5},
    {"synth.reverb.level", 0.9},     {"synth.chorus.level", 2.0}, {"synth.chorus.speed", 0.3},
    {"synth.chorus.depth", 8.0},
};
constexpr int ChorusVoices = 3;

// The SoundFont the player names through SDL_mixer's variables, as before the
// game had its own synthesizer; else the General MIDI one.
std::string SoundFontPath()
{
    const char* forced = std::getenv("SDL_FORCE_SOUNDFONTS");
    const char* named = std::getenv("SDL_SOUNDFONTS");
    if (forced != nullptr && *forced != '\0' && *forced != '0' && named != nullptr) {
        const std::string list(named);
        return list.substr(0, list.find(';'));
    }
    return GeneralMidiSoundFont;
}

// FluidSynth loads the SoundFont's samples in OpenMP's threads, which then spin
// waiting for work that never comes: the load runs on its calling thread alone.
void LoadOnThisThreadAlone()
{
    using SetThreads = void (*)(int);
    if (const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) {
        set(1);
    }
}

struct Loaded {
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    std::string Error;
};

// FluidSynth 2.3 crashes in the load when some of its allocations fail: the
// room it takes (about eight times the file's size, the most seen) must be to
// be had first.
bool RoomFor(const std::string& soundFont)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(soundFont, error);
    if (error) {
        return true;  // the load says why it cannot read the file
    }
    return std::unique_ptr<char[]>(new (std::nothrow) char[8 * size + (std::uintmax_t{16} << 20)]) != nullptr;
}

// FluidSynth registers its audio drivers' settings in new_fluid_settings(),
// and its SDL driver asks SDL about its audio meanwhile: the settings are made
// on the caller's thread, before the output watch's thread starts SDL's audio.
fluid_settings_t* NewSettings()
{
    fluid_settings_t* settings = new_fluid_settings();
    if (settings == nullptr) {
        return nullptr;
    }
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(settings, "synth.gain", MusicGain);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);  // the game's own lock guards it
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    for (const NumberSetting& setting : Effects) {
        fluid_settings_setnum(settings, setting.Name, setting.Value);
    }
    fluid_settings_setint(settings, "synth.chorus.nr", ChorusVoices);
    return settings;
}

Loaded Load(fluid_settings_t* settings)
{
    LoadOnThisThreadAlone();
    Loaded loaded;
    loaded.Settings = settings;
    if (loaded.Settings == nullptr) {
        loaded.Error = "no memory for the synthesizer";
        return loaded;
    }
    loaded.Synth = new_fluid_synth(loaded.Settings);
    if (loaded.Synth == nullptr) {
        loaded.Error = "no memory for the synthesizer";
        return loaded;
    }
    const std::string soundFont = SoundFontPath();
    if (!RoomFor(soundFont)) {
        loaded.Error = "no memory for the SoundFont " + soundFont;
        delete_fluid_synth(loaded.Synth);
        loaded.Synth = nullptr;
    } else if (fluid_synth_sfload(loaded.Synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        loaded.Error = "the SoundFont " + soundFont + " cannot be loaded";
        delete_fluid_synth(loaded.Synth);
        loaded.Synth = nullptr;
    }
    return loaded;
}

enum class Stage { NotStarted, Loading, Done };

// What the synthesizer's lock guards. It lives as long as the process: SDL's
// audio thread may still mix while exit() runs the destructors.
struct Shared {
    std::mutex Lock;
    std::condition_variable LoadDone;
    bool Open = false;
    Stage Load = Stage::NotStarted;
    Loaded Synth;
    std::vector<fluid_player_t*> Players;
    bool CutOff = false;  // by a stop or a close: what still sounds is not mixed any more
};

Shared& shared = *new Shared;
std::atomic<std::uint64_t> framesMixed{0};

// The one load, by whoever comes first, without the lock.
void LoadOnce(Synthesizer::Lock& lock)
{
    if (shared.Load != Stage::NotStarted) {
        return;
    }
    shared.Load = Stage::Loading;
    fluid_settings_t* settings = shared.Synth.Settings;
    lock.unlock();
    Loaded loaded = Load(settings);
    lock.lock();
    shared.Synth = std::move(loaded);
    shared.Load = Stage::Done;
    shared.LoadDone.notify_all();
}

// A player plays, or notes of one that came to its end die away. A stop or a
// close cuts them off at once, release tails and reverberation included, until
// a player plays again.
bool SoundingLocked()
{
    const bool playing = std::any_of(shared.Players.begin(), shared.Players.end(), [](fluid_player_t* player) {
        return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
    });
    if (playing) {
        shared.CutOff = false;
    }
    return shared.Synth.Synth != nullptr &&
           (playing || (!shared.CutOff && fluid_synth_get_active_voice_count(shared.Synth.Synth) > 0));
}

// On SDL's audio thread, into the mixer's buffer before the effects are mixed
// over it. The players move on only while it renders.
void MixMusic(void*, Uint8* stream, int bytes)
{
    const int frames = bytes / BytesPerFrame;
    {
        const std::lock_guard lock(shared.Lock);
        if (SoundingLocked()) {
            fluid_synth_write_s16(shared.Synth.Synth, frames, stream, 0, 2, stream, 1, 2);
        }
    }
    framesMixed.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
}

}  // namespace

void Synthesizer::Open()
{
    const std::lock_guard lock(shared.Lock);
    shared.Open = true;
    if (shared.Synth.Settings == nullptr) {
        shared.Synth.Settings = NewSettings();
    }
}

void Synthesizer::Close()
{
    const std::lock_guard lock(shared.Lock);
    shared.Open = false;
}

void Synthesizer::Load()
{
    Lock lock(shared.Lock);
    LoadOnce(lock);
}

Synthesizer::Lock Synthesizer::Locked() { return Lock(shared.Lock); }

fluid_synth_t* Synthesizer::Get(Lock& lock)
{
    if (!shared.Open) {
        throw SynthesizerError("no MIDI device (no audio output is open)");
    }
    LoadOnce(lock);
    shared.LoadDone.wait(lock, [] { return shared.Load == Stage::Done; });
    if (shared.Synth.Synth == nullptr) {
        throw SynthesizerError("no MIDI device (" + shared.Synth.Error + ")");
    }
    return shared.Synth.Synth;
}

fluid_player_t* Synthesizer::NewPlayer(Lock& lock, std::span<const std::uint8_t> midi)
{
    fluid_synth_t* synth = Get(lock);
    fluid_player_t* player = new_fluid_player(synth);
    if (player == nullptr || fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK) {
        if (player != nullptr) {
            delete_fluid_player(player);
        }
        throw SynthesizerError("no MIDI device (no memory for its player)");
    }
    shared.Players.push_back(player);
    return player;
}

void Synthesizer::StopPlayer(const Lock&, fluid_player_t* player)
{
    fluid_player_stop(player);
    fluid_synth_all_sounds_off(shared.Synth.Synth, -1);
    shared.CutOff = true;
}

void Synthesizer::DeletePlayer(const Lock&, fluid_player_t* player)
{
    std::erase(shared.Players, player);
    delete_fluid_player(player);
    fluid_synth_all_sounds_off(shared.Synth.Synth, -1);
    shared.CutOff = true;
}

bool Synthesizer::Sounding()
{
    const std::lock_guard lock(shared.Lock);
    return SoundingLocked();
}

void Synthesizer::Hook() { Mix_HookMusic(MixMusic, nullptr); }

std::uint64_t Synthesizer::MixedFrames() { return framesMixed.load(std::memory_order_relaxed); }

}  // namespace orbidan::sound
