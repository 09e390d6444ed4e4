#pragma once

#include <filesystem>
#include <string>

#include "SoundTestSupport.h"

namespace orbidan::badfiles {

// What can lie beside the game under one of its sound file names instead of a
// playable file.
struct Defect {
    const char* Name;
    // Puts the defective file at the path; valid is what a playable file of the
    // kind holds.
    void (*Make)(const std::filesystem::path& path, const sound::test::Bytes& valid);
    // Part of the text a track that cannot be opened reports.
    const char* TrackReason;
    bool WithoutReadOverride;  // the reader may not pass over permissions, as root could
};

const std::vector<Defect>& Defects();

// The nine names, effects first.
const std::vector<std::string>& EffectNames();
const std::vector<std::string>& TrackNames();

// The length of the playable content of a track.
constexpr std::uint32_t ValidTrackLengthMs = 300;

// Playable content for a name of the kind, short.
sound::test::Bytes ValidContentFor(const std::string& name);

}  // namespace orbidan::badfiles
