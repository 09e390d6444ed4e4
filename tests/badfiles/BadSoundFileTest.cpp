// Each of the nine names with each kind of bad file beside the game: an effect
// falls back to the default sound and the game goes on; a track cannot be
// opened, says which file and why, and leaves no track open. A name that is a
// symbolic link to a playable file plays that file.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <optional>

#include "AudioTest.h"
#include "BadSoundFile.h"
#include "DefaultChime.h"
#include "EMCIDeviceError.h"
#include "Effects.h"
#include "FileBytes.h"
#include "GameSoundFiles.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "SoundBytes.h"
#include "TestNames.h"
#include "WithoutReadOverride.h"

namespace orbidan::badfiles {
namespace {

using sound::EMCIDeviceError;
using sound::MPModes;
using testing::HasSubstr;

// The mixer has one channel, the effects'.
constexpr int EffectChannel = 0;

// Each case pairs one sound file name with one defect. The aliases below give this single fixture
// two suite names, so that effect names and track names are instantiated separately, each with its
// own tests.
class BadSoundFileTest : public test::AudioTest, public testing::WithParamInterface<std::tuple<std::string, Defect>> {
protected:
    void SetUp() override
    {
        // The bare name is a relative path, so the defect lands in the current directory, where
        // the game looks sound files up.
        Kind().Make(Name(), ValidContentFor(Name()));
        if (Kind().WithoutReadOverride) {
            // Comes after the defect is made and lasts until the fixture is destroyed, so the
            // whole test body runs without the override. A skip in SetUp keeps the test body from
            // running.
            withoutReadOverride_.emplace();
            if (!withoutReadOverride_->Refusal().empty()) {
                GTEST_SKIP() << "cannot read as an ordinary user: " << withoutReadOverride_->Refusal();
            }
        }
    }

    const std::string& Name() const { return std::get<0>(GetParam()); }
    const Defect& Kind() const { return std::get<1>(GetParam()); }

    // The open error names the file and what is wrong with it.
    template <typename Call>
    void ExpectOpenError(Call call) const
    {
        // Returning normally is a failure too. An exception of another type is not caught here and
        // fails the test by leaving it.
        try {
            call();
            ADD_FAILURE() << "no EMCIDeviceError";
        } catch (const EMCIDeviceError& error) {
            EXPECT_THAT(error.what(), HasSubstr('"' + Name() + '"'));
            EXPECT_THAT(error.what(), HasSubstr(Kind().TrackReason));
        }
    }

    std::optional<WithoutReadOverride> withoutReadOverride_;
};

// Joins both parameters, since neither alone is unique within a suite: bomb2.wav with Empty hands
// bomb2.wav_Empty to TestName.
std::string CaseName(const testing::TestParamInfo<std::tuple<std::string, Defect>>& info)
{
    return test::TestName(std::get<0>(info.param) + "_" + std::get<1>(info.param).Name);
}

using BadEffectFileTest = BadSoundFileTest;

TEST_P(BadEffectFileTest, PlaysTheDefaultSoundAndGoesOn)
{
    EXPECT_NO_THROW(sound::PlayEffect(Name(), false));
    // Without waiting, the call returns while the chime is still sounding, so the channel can be
    // examined at once.
    EXPECT_TRUE(EffectChannelHoldsTheDefaultChime());
    EXPECT_EQ(Mix_Playing(EffectChannel), 1);

    test::WriteFile("good.wav", test::ToneWave(0.1));
    sound::PlayEffect("good.wav", false);
    // The playable file has replaced the chime on the one channel. This also shows that the check
    // above can tell the two apart.
    EXPECT_FALSE(EffectChannelHoldsTheDefaultChime());
}

INSTANTIATE_TEST_SUITE_P(AllEffects, BadEffectFileTest,
                         testing::Combine(testing::ValuesIn(test::EffectFiles()), testing::ValuesIn(Defects())),
                         CaseName);

using BadTrackFileTest = BadSoundFileTest;

TEST_P(BadTrackFileTest, OpenFailsWithAClearTextAndLeavesNoTrackOpen)
{
    sound::MediaPlayer player;
    player.FileName = Name();
    ExpectOpenError([&] { player.Open(); });
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.Mode(), MPModes::NotReady);
}

TEST_P(BadTrackFileTest, ChangingToItFailsAndLaterChangesFindNoDeviceOpen)
{
    test::WriteFile("good.mid", test::OneNoteMidi(300));
    sound::MediaPlayer player;
    sound::StartMusic(player, "good.mid");
    // SwitchMusic stops and closes good.mid before it opens the bad file, so the failure leaves no
    // track to fall back on.
    ExpectOpenError([&] { sound::SwitchMusic(player, Name()); });
    EXPECT_FALSE(player.IsOpen());
    try {
        // The file is playable, but the switch begins with a stop, which throws without an open
        // track before good.mid is ever opened.
        sound::SwitchMusic(player, "good.mid");
        ADD_FAILURE() << "no EMCIDeviceError";
    } catch (const EMCIDeviceError& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
}

INSTANTIATE_TEST_SUITE_P(AllTracks, BadTrackFileTest,
                         testing::Combine(testing::ValuesIn(test::TrackFiles()), testing::ValuesIn(Defects())),
                         CaseName);

// The name is a symbolic link to a playable file in another folder.
class LinkedSoundFileTest : public test::AudioTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory("elsewhere");
        // The content is chosen by the link's name, not the target's: "elsewhere/sound" has no
        // .wav ending and would get MIDI bytes even for an effect.
        test::WriteFile("elsewhere/sound", ValidContentFor(GetParam()));
        std::filesystem::create_symlink(directory_.Path() / "elsewhere" / "sound", GetParam());
    }
};

std::string LinkCaseName(const testing::TestParamInfo<std::string>& info)
{
    // GoogleTest takes only letters, digits and underscores in a case name, so bomb2.wav becomes
    // bomb2_wav.
    std::string file = info.param;
    std::replace(file.begin(), file.end(), '.', '_');
    return file;
}

using LinkedEffectFileTest = LinkedSoundFileTest;

TEST_P(LinkedEffectFileTest, PlaysAsTheFileItself)
{
    sound::PlayEffect(GetParam(), false);
    // Needed beside the next check, which would also pass on a channel holding nothing.
    EXPECT_NE(Mix_GetChunk(EffectChannel), nullptr);
    EXPECT_FALSE(EffectChannelHoldsTheDefaultChime());
}

INSTANTIATE_TEST_SUITE_P(AllEffects, LinkedEffectFileTest, testing::ValuesIn(test::EffectFiles()), LinkCaseName);

using LinkedTrackFileTest = LinkedSoundFileTest;

TEST_P(LinkedTrackFileTest, OpensAndPlaysAsTheFileItself)
{
    sound::MediaPlayer player;
    player.FileName = GetParam();
    player.Open();
    player.Play();
    // The length comes from the file's own timing, so 300 ms shows that the linked content was
    // read.
    EXPECT_EQ(player.Length(), ValidTrackLengthMs);
    EXPECT_EQ(player.Mode(), MPModes::Playing);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, LinkedTrackFileTest, testing::ValuesIn(test::TrackFiles()), LinkCaseName);

}  // namespace
}  // namespace orbidan::badfiles
