// Every input that once made a fuzz target fail, and the fuzzers' own seeds,
// fed to the game under a track's and an effect's name, and to the readers in
// memory with the promises the in-memory targets check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AudioTest.h"
#include "DefaultChime.h"
#include "EMCIDeviceError.h"
#include "Effects.h"
#include "FileBytes.h"
#include "MediaPlayer.h"
#include "SoundFilePromises.h"

namespace orbidan::badfiles {
namespace {

namespace fs = std::filesystem;

const fs::path FuzzDir = ORBIDAN_FUZZ_DIR;

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension = "")
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension || extension.empty()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The kind's findings, the seeds and the game's own files.
std::vector<fs::path> InputsOfKind(const std::string& kind, const std::string& extension)
{
    std::vector<fs::path> inputs = FilesIn(FuzzDir / "regressions" / kind);
    for (const fs::path& seed : FilesIn(FuzzDir / "seeds" / kind)) {
        inputs.push_back(seed);
    }
    for (const fs::path& shipped : FilesIn(ORBIDAN_SOUNDS_DIR, extension)) {
        inputs.push_back(shipped);
    }
    return inputs;
}

using FuzzFindingsTest = test::AudioTest;

// A track opens and plays, or fails with EMCIDeviceError: nothing else.
void OpenAsTrack(const fs::path& input)
{
    SCOPED_TRACE(input.string());
    test::WriteFile("t2.mid", test::ReadFile(input));
    sound::MediaPlayer player;
    player.FileName = "t2.mid";
    try {
        player.Open();
        player.Play();
        EXPECT_EQ(player.Mode(), sound::MPModes::Playing);
    } catch (const sound::EMCIDeviceError& error) {
        EXPECT_FALSE(player.IsOpen()) << error.what();
    }
}

bool PlaysAsItself(const fs::path& input)
{
    test::WriteFile("bomb2.wav", test::ReadFile(input));
    sound::PlayEffect("bomb2.wav", false);
    return !EffectChannelHoldsTheDefaultChime();
}

TEST_F(FuzzFindingsTest, TracksOpenOrFailWithTheDeviceError)
{
    for (const char* folder : {"regressions/track", "seeds/track"}) {
        for (const fs::path& input : FilesIn(FuzzDir / folder)) {
            OpenAsTrack(input);
        }
    }
}

TEST_F(FuzzFindingsTest, EffectsThatOnceFailedPlayTheDefaultSound)
{
    for (const fs::path& input : FilesIn(FuzzDir / "regressions/effect")) {
        EXPECT_FALSE(PlaysAsItself(input)) << input;
    }
}

TEST_F(FuzzFindingsTest, SeedEffectsPlayAsThemselves)
{
    for (const fs::path& input : FilesIn(FuzzDir / "seeds/effect")) {
        EXPECT_TRUE(PlaysAsItself(input)) << input;
    }
}

TEST(FuzzPromisesTest, EveryKeptInputKeepsTheReadersPromises)
{
    for (const fs::path& input : InputsOfKind("track", ".mid")) {
        EXPECT_EQ(fuzz::BrokenTrackPromise(test::ReadFile(input)), std::nullopt) << input;
    }
    for (const fs::path& input : InputsOfKind("effect", ".wav")) {
        EXPECT_EQ(fuzz::BrokenWavePromise(test::ReadFile(input)), std::nullopt) << input;
    }
}

}  // namespace
}  // namespace orbidan::badfiles
