#include "BadSoundFile.h"

#include <sys/stat.h>

#include <stdexcept>

#include "SoundBytes.h"

namespace orbidan::badfiles {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Past what a 32-bit length can hold, and far past any real sound file. Only
// the first bytes take disk space.
constexpr std::uintmax_t HugeSize = (std::uintmax_t{1} << 32) + 16;

void Missing(const fs::path&, const Bytes&) {}

void Empty(const fs::path& path, const Bytes&) { test::WriteFile(path, {}); }

void Garbage(const fs::path& path, const Bytes&)
{
    Bytes noise(4096);
    std::uint32_t seed = 12345;
    for (auto& byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    test::WriteFile(path, noise);
}

void Truncated(const fs::path& path, const Bytes& valid)
{
    test::WriteFile(path, Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)));
}

void Directory(const fs::path& path, const Bytes&) { fs::create_directory(path); }

void Unreadable(const fs::path& path, const Bytes& valid)
{
    test::WriteFile(path, valid);
    fs::permissions(path, fs::perms::none);
}

void HugeSparse(const fs::path& path, const Bytes& valid)
{
    test::WriteFile(path, valid);
    fs::resize_file(path, HugeSize);
}

void NamedPipe(const fs::path& path, const Bytes&)
{
    if (mkfifo(path.c_str(), 0644) != 0) {
        throw std::runtime_error("cannot make the named pipe " + path.string());
    }
}

void CharacterDevice(const fs::path& path, const Bytes&) { fs::create_symlink("/dev/zero", path); }

void SymlinkLoop(const fs::path& path, const Bytes&) { fs::create_symlink(path.filename(), path); }

// A file with more bytes than the size it claimed, as one that grows while it
// is read has: the kernel's status file of the reading process claims none.
void GrowsWhileRead(const fs::path& path, const Bytes&) { fs::create_symlink("/proc/self/status", path); }

}  // namespace

const std::vector<Defect>& Defects()
{
    static const std::vector<Defect> defects{
        {"Missing", Missing, "file not found", false},
        {"Empty", Empty, "the file is empty", false},
        {"Garbage", Garbage, "no MIDI header", false},
        {"Truncated", Truncated, "cut short", false},
        {"Directory", Directory, "it is a directory", false},
        {"Unreadable", Unreadable, "permission denied", true},
        {"HugeSparse", HugeSparse, "too large", false},
        {"NamedPipe", NamedPipe, "not a regular file", false},
        {"CharacterDevice", CharacterDevice, "not a regular file", false},
        {"SymlinkLoop", SymlinkLoop, "a loop of symbolic links", false},
        {"GrowsWhileRead", GrowsWhileRead, "its size changed while it was read", false},
    };
    return defects;
}

Bytes ValidContentFor(const std::string& name)
{
    return name.ends_with(".wav") ? test::ToneWave(0.2) : test::OneNoteMidi(ValidTrackLengthMs);
}

}  // namespace orbidan::badfiles
