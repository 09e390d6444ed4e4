#include "SoundFileLookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace orbidan::sound {
namespace {

// Far above any effect or track, and small enough to read at once: a larger
// file is refused before it is read into memory.
constexpr off_t MaxSoundFileBytes = off_t{64} << 20;

bool IsBareName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

SoundFileError ErrorOf(int error)
{
    switch (error) {
        case ENOENT: return SoundFileError("file not found");
        case EACCES: return SoundFileError("permission denied");
        case ELOOP: return SoundFileError("a loop of symbolic links");
        default: return SoundFileError(std::string("cannot be read: ") + std::strerror(error));
    }
}

// Only a regular file has a size to trust: a named pipe would block the reader
// and a device such as /dev/zero never ends.
void RequireSoundFile(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        throw SoundFileError("it is a directory");
    }
    if (!S_ISREG(status.st_mode)) {
        throw SoundFileError("not a regular file");
    }
    if (status.st_size > MaxSoundFileBytes) {
        throw SoundFileError("too large (over 64 MiB)");
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { close(descriptor_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// Whatever the name has come to lead to since it was looked at, the open
// returns at once: a named pipe without a writer does not hold it.
int OpenWithoutBlocking(const std::string& onDisk)
{
    const int descriptor = open(onDisk.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        throw ErrorOf(errno);
    }
    return descriptor;
}

// The size the file claims, and not a byte more: one byte past it shows a file
// that grows while it is read (or a kernel file that claims no size at all).
std::vector<std::uint8_t> ReadExactly(int descriptor, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + got, bytes.size() - got);
        if (count == 0) {
            break;
        }
        if (count < 0 && errno != EINTR) {
            throw SoundFileError(std::string("read error: ") + std::strerror(errno));
        }
        got += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    if (got != size) {
        throw SoundFileError("its size changed while it was read");
    }
    bytes.pop_back();
    return bytes;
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
    struct stat status = {};
    if (stat(onDisk->c_str(), &status) != 0) {
        throw ErrorOf(errno);
    }
    RequireSoundFile(status);
    const FileDescriptor file(OpenWithoutBlocking(*onDisk));
    if (fstat(file.Get(), &status) != 0) {
        throw ErrorOf(errno);
    }
    RequireSoundFile(status);
    return ReadExactly(file.Get(), static_cast<std::size_t>(status.st_size));
}

}  // namespace orbidan::sound
