#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "FileBytes.h"

namespace orbidan::badfiles {

// What can lie beside the game under one of its sound file names instead of a
// playable file.
struct Defect {
    const char* Name;
    // Puts the defective file at the path; valid is what a playable file of the
    // kind holds.
    void (*Make)(const std::filesystem::path& path, const test::Bytes& valid);
    // Part of the text a track that cannot be opened reports.
    const char* TrackReason;
    bool WithoutReadOverride;  // the reader may not pass over permissions, as root could
};

const std::vector<Defect>& Defects();

// The length of the playable content of a track.
constexpr std::uint32_t ValidTrackLengthMs = 300;

// Playable content for a name of the kind, short.
test::Bytes ValidContentFor(const std::string& name);

}  // namespace orbidan::badfiles
