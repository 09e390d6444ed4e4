#include "SoundFileInputs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "AudioDevice.h"
#include "EMCIDeviceError.h"
#include "Effects.h"
#include "MediaPlayer.h"
#include "SoundFiles.h"

namespace orbidan::fuzz {
namespace {

constexpr std::string_view TrackName = T2Mid;
constexpr std::string_view EffectName = Bomb2Wav;

std::filesystem::path EnterScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbidan-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder from " + pattern);
    }
    std::filesystem::current_path(pattern);
    return pattern;
}

void WriteFile(std::string_view name, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(std::filesystem::path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + std::string(name));
    }
}

}  // namespace

SoundFileInputs& SoundFileInputs::Instance()
{
    static SoundFileInputs inputs;
    return inputs;
}

SoundFileInputs::SoundFileInputs()
{
    sound::PreferSilentOutput();
    folder_ = EnterScratchFolder();
    // Opened once for the whole run and left open: reopening the mixer for
    // every input would measure SDL's start-up, not the file handling.
    static sound::AudioDevice audio;
}

// At the run's end, as libFuzzer returns or exits.
SoundFileInputs::~SoundFileInputs()
{
    std::error_code error;
    std::filesystem::current_path(folder_.parent_path(), error);
    std::filesystem::remove_all(folder_, error);
}

void SoundFileInputs::OpenTrack(std::span<const std::uint8_t> bytes)
{
    WriteFile(TrackName, bytes);
    sound::MediaPlayer player;
    player.FileName = TrackName;
    try {
        player.Open();
        player.Play();
        static_cast<void>(player.Mode());
    } catch (const sound::EMCIDeviceError&) {
        return;
    }
}

void SoundFileInputs::PlayEffect(std::span<const std::uint8_t> bytes)
{
    WriteFile(EffectName, bytes);
    // A time stamp of its own, so that the effect is decoded anew even when
    // the file's size and its time to the clock's resolution stay the same.
    static std::chrono::nanoseconds stamp{0};
    ++stamp;
    std::filesystem::last_write_time(EffectName, std::filesystem::file_time_type(stamp));
    sound::PlayEffect(EffectName, false);
}

}  // namespace orbidan::fuzz
