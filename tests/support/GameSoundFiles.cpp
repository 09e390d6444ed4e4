/*
 * Splits SoundFileNames by ending into effects and tracks, and fills a folder with generated
 * sounds under those names. A name with neither ending gets no file.
 */
#include "GameSoundFiles.h"

#include <algorithm>
#include <string_view>

#include "FileBytes.h"
#include "SoundBytes.h"
#include "SoundFiles.h"

namespace orbidan::test {
namespace {

std::vector<std::string> NamesEndingIn(std::string_view ending)
{
    std::vector<std::string> names;
    for (std::string_view name : SoundFileNames) {
        if (name.ends_with(ending)) names.emplace_back(name);
    }
    return names;
}

}  // namespace

const std::vector<std::string>& EffectFiles()
{
    // Built on the first call and kept, so the returned reference stays valid for the callers.
    static const std::vector<std::string> names = NamesEndingIn(".wav");
    return names;
}

const std::vector<std::string>& TrackFiles()
{
    static const std::vector<std::string> names = NamesEndingIn(".mid");
    return names;
}

void WriteGameSounds(const std::filesystem::path& folder, std::chrono::milliseconds effectLength,
                     std::chrono::milliseconds trackLength)
{
    // ToneWave takes seconds, so 10 ms becomes 0.01; the tracks take whole milliseconds. The
    // folder must exist, as WriteFile does not make it.
    const double effectSeconds = std::chrono::duration<double>(effectLength).count();
    for (const std::string& effect : EffectFiles()) WriteFile(folder / effect, ToneWave(effectSeconds));
    for (const std::string& track : TrackFiles())
        WriteFile(folder / track, OneNoteMidi(static_cast<std::uint32_t>(trackLength.count())));
}

}  // namespace orbidan::test
