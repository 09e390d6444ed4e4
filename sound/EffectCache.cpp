#include "EffectCache.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DefaultSound.h"
#include "SoundFileLookup.h"

namespace orbidan::sound {
namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct FileStamp {
    std::filesystem::file_time_type Modified;
    std::uintmax_t Size;

    bool operator==(const FileStamp&) const = default;
};

struct CachedEffect {
    FileStamp Stamp;
    ChunkPtr Chunk;
};

// By the name on disk.
std::map<std::string, CachedEffect> cache;
ChunkPtr defaultSound;

std::optional<FileStamp> StampOf(const std::string& onDisk)
{
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(onDisk, error);
    const auto size = error ? 0 : std::filesystem::file_size(onDisk, error);
    if (error) {
        return std::nullopt;
    }
    return FileStamp{modified, size};
}

std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

bool HasId(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view id)
{
    return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// SDL_mixer decodes whatever it recognises, whole MIDI tracks included, and
// allocates what a wave file's chunk sizes claim. Effects are wave files, so
// anything else, or a wave file whose chunks run past its end, is refused
// before it reaches the decoder.
bool IsWholeWaveFile(const std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t kRiffHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < kRiffHeader || !HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE")) {
        return false;
    }
    bool hasData = false;
    for (std::size_t at = kRiffHeader; bytes.size() - at >= kChunkHeader;) {
        const std::uint32_t length = LittleEndian32(bytes, at + 4);
        if (length > bytes.size() - at - kChunkHeader) {
            return false;
        }
        hasData = hasData || HasId(bytes, at, "data");
        at = std::min(bytes.size(), at + kChunkHeader + length + (length & 1u));
    }
    return hasData;
}

Mix_Chunk* Decode(const std::vector<std::uint8_t>& bytes)
{
    if (!IsWholeWaveFile(bytes)) {
        return nullptr;
    }
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return data == nullptr ? nullptr : Mix_LoadWAV_RW(data, 1);
}

Mix_Chunk* DecodeFile(std::string_view file)
{
    try {
        return Decode(ReadSoundFile(file));
    } catch (const SoundFileError&) {
        return nullptr;
    }
}

}  // namespace

Mix_Chunk* EffectCache::Find(std::string_view file)
{
    const std::optional<std::string> onDisk = FindSoundFile(file);
    const std::optional<FileStamp> stamp = onDisk ? StampOf(*onDisk) : std::nullopt;
    if (!stamp) {
        return nullptr;
    }
    const auto cached = cache.find(*onDisk);
    if (cached != cache.end() && cached->second.Stamp == *stamp) {
        return cached->second.Chunk.get();
    }
    CachedEffect& entry = cache[*onDisk];
    entry.Stamp = *stamp;
    entry.Chunk.reset(DecodeFile(*onDisk));
    return entry.Chunk.get();
}

Mix_Chunk* EffectCache::Default()
{
    if (!defaultSound) {
        defaultSound.reset(Decode(DefaultSoundWave()));
    }
    return defaultSound.get();
}

void EffectCache::Clear()
{
    cache.clear();
    defaultSound.reset();
}

}  // namespace orbidan::sound
