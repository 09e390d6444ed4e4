#include "EffectCache.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DefaultSound.h"
#include "SoundFileLookup.h"
#include "WaveFile.h"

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

// 0 while the mixer is closed.
int MixerRate()
{
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    return rate;
}

// SDL_mixer decodes whatever it recognises, whole MIDI tracks included, and
// allocates what a wave file's chunk sizes claim. Effects are wave files, so
// anything but a wave file it can play is refused before it reaches the decoder.
Mix_Chunk* Decode(const std::vector<std::uint8_t>& bytes)
{
    if (!IsPlayableWaveFile(bytes, MixerRate())) {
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
