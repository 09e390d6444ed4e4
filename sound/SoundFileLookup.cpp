#include "SoundFileLookup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orbidan::sound {
namespace {

// Far above any effect or track, and small enough to read at once: a larger
// file is refused before it is read into memory.
constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t{64} << 20;

bool IsBareName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

}  // namespace

std::optional<std::string> FindSoundFile(std::string_view name)
{
    if (!IsBareName(name)) {
        return std::nullopt;
    }
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(name), error)) {
        return std::string(name);
    }
    std::optional<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        const std::string onDisk = entry.path().filename().string();
        if (SameNameIgnoringCase(onDisk, name) && (!found || onDisk < *found)) {
            found = onDisk;
        }
    }
    return found;
}

std::vector<std::uint8_t> ReadSoundFile(std::string_view name)
{
    const std::optional<std::string> onDisk = FindSoundFile(name);
    if (!onDisk) {
        throw SoundFileError("file not found");
    }
    std::error_code error;
    if (std::filesystem::is_directory(*onDisk, error)) {
        throw SoundFileError("it is a directory");
    }
    if (std::filesystem::file_size(*onDisk, error) > kMaxSoundFileBytes && !error) {
        throw SoundFileError("too large (over 64 MiB)");
    }
    std::ifstream in(*onDisk, std::ios::binary);
    if (!in) {
        throw SoundFileError(errno == EACCES ? std::string("permission denied")
                                             : std::string("cannot be read: ") + std::strerror(errno));
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw SoundFileError("read error");
    }
    return bytes;
}

}  // namespace orbidan::sound
