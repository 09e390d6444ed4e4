#pragma once

#include <chrono>
#include <filesystem>

#include "AudioTest.h"

// Each test runs with the audio open and its current directory a fresh
// temporary folder that holds the game's nine sound files, all short.
class PlayFolderTest : public orbidan::test::AudioTest {
protected:
    static constexpr std::chrono::milliseconds EffectLength{20};
    static constexpr std::chrono::milliseconds TrackLength{2000};

    void SetUp() override;

    std::filesystem::path PathOf(const char* file) const { return directory_.Path() / file; }
};
