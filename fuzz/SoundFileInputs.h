#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace orbidan::fuzz {

// Feeds arbitrary bytes to the game's sound as the content of one of its files,
// in a scratch folder that is the current directory while the run lasts and is
// removed at its end, with the audio open on SDL's silent driver. Whatever the bytes, each call must return: a track
// that cannot be opened raises EMCIDeviceError (caught here), an effect that cannot be decoded falls back to the
// default sound.
class SoundFileInputs {
public:
    static SoundFileInputs& Instance();

    // The bytes as "t2.mid": open the track, play it, ask its mode, close it.
    void OpenTrack(std::span<const std::uint8_t> bytes);

    // The bytes as "bomb2.wav": play the effect without waiting, then let go of it.
    void PlayEffect(std::span<const std::uint8_t> bytes);

    ~SoundFileInputs();
    SoundFileInputs(const SoundFileInputs&) = delete;
    SoundFileInputs& operator=(const SoundFileInputs&) = delete;

private:
    SoundFileInputs();

    std::filesystem::path folder_;
};

}  // namespace orbidan::fuzz
