#include "SoundFileLookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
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

// The current folder as it stands: a name added, removed or renamed in it
// changes its modification time.
struct FolderStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::int64_t ModifiedNs = 0;

    bool operator==(const FolderStamp&) const = default;
};

// A folder changed this recently may change again within the same tick of the
// file system's clock, unseen: its listing is not kept.
constexpr std::int64_t SettledNs = 1'000'000'000;

std::optional<FolderStamp> CurrentFolder()
{
    struct stat status = {};
    if (stat(".", &status) != 0) {
        return std::nullopt;
    }
    return FolderStamp{status.st_dev, status.st_ino,
                       std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool Settled(const FolderStamp& folder)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec - folder.ModifiedNs > SettledNs;
}

// What a listing of the folder found for a name, kept while the folder stands:
// a shot's sound is then found without listing a large folder again.
struct Listed {
    FolderStamp Folder;
    std::optional<std::string> Found;
};

std::mutex listedLock;
std::map<std::string, Listed, std::less<>> listed;

std::optional<std::string> ListFolderFor(std::string_view name)
{
    std::error_code error;
    std::optional<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        const std::string onDisk = entry.path().filename().string();
        if (SameNameIgnoringCase(onDisk, name) && (!found || onDisk < *found)) {
            found = onDisk;
        }
    }
    return found;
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
    const std::optional<FolderStamp> folder = CurrentFolder();
    const std::lock_guard lock(listedLock);
    const auto kept = listed.find(name);
    if (folder && kept != listed.end() && kept->second.Folder == *folder) {
        return kept->second.Found;
    }
    std::optional<std::string> found = ListFolderFor(name);
    if (folder && Settled(*folder) && CurrentFolder() == folder) {
        listed.insert_or_assign(std::string(name), Listed{*folder, found});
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
