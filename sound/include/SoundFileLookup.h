#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbidan::sound {

// Why a sound file could not be read, as a short text ("file not found").
class SoundFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds a sound file by its bare name in the current directory, letter case
// not counting; an exact match wins over other spellings. Only bare names are
// looked up: a name with a '/', an empty name, "." and ".." are never found.
// The folder is listed only when the exact name is not there, and not again
// for that name while the folder stands unchanged.
std::optional<std::string> FindSoundFile(std::string_view name);

// Reads the whole file found for the bare name, which must lead to a regular
// file of at most 64 MiB (through symbolic links), without ever blocking on it
// or reading past the size it claims; throws SoundFileError.
std::vector<std::uint8_t> ReadSoundFile(std::string_view name);

}  // namespace orbidan::sound
