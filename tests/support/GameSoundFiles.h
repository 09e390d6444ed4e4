#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orbidan::test {

// The names of the game's nine sound files, as the build installs them.
const std::vector<std::string>& EffectFiles();  // the wave effects
const std::vector<std::string>& TrackFiles();   // the MIDI tracks

// Writes the nine files into the folder, each short: the effects sound for
// effectLength, the tracks play for trackLength.
void WriteGameSounds(const std::filesystem::path& folder, std::chrono::milliseconds effectLength,
                     std::chrono::milliseconds trackLength);

}  // namespace orbidan::test
