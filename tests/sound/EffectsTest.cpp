/*
 * Checks PlayEffect by the clock: each test writes the wave files it needs, times the call and
 * compares the seconds with the length of the tone. Where time alone does not settle it, the mixer
 * is asked whether a channel still plays. The last test takes no fixture and makes its own scratch
 * directory.
 */
#include "Effects.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTest.h"
#include "FileBytes.h"
#include "ScratchDirectory.h"
#include "SecondsOf.h"
#include "SoundBytes.h"

namespace orbidan::sound {
namespace {

using test::SecondsOf;

class EffectsTest : public test::AudioTest {
protected:
    // Channel -1 makes SDL_mixer count the playing channels among all of them; music is not
    // counted.
    static bool Sounding() { return Mix_Playing(-1) != 0; }
};

TEST_F(EffectsTest, WaitingEffectLastsItsLength)
{
    test::WriteFile("gas.wav", test::ToneWave(0.6));
    const double seconds = SecondsOf([] { PlayEffect("gas.wav", true); });
    EXPECT_GE(seconds, 0.5);
    EXPECT_LT(seconds, 3.0);
    EXPECT_FALSE(Sounding());
}

TEST_F(EffectsTest, EffectWithoutWaitReturnsAtOnceAndSoundsOn)
{
    test::WriteFile("bomb2.wav", test::ToneWave(10.0));
    EXPECT_LT(SecondsOf([] { PlayEffect("bomb2.wav", false); }), 5.0);  // far from the 10 s of a wait
    EXPECT_TRUE(Sounding());
}

TEST_F(EffectsTest, NewEffectCutsOffTheOneStillSounding)
{
    test::WriteFile("bomb.wav", test::ToneWave(3.0));
    test::WriteFile("bomb2.wav", test::ToneWave(0.2, 880));
    PlayEffect("bomb.wav", false);
    const double seconds = SecondsOf([] { PlayEffect("bomb2.wav", true); });
    EXPECT_LT(seconds, 2.0);
    // Had bomb.wav merely been mixed with the new effect, its 3 s would still be running here,
    // less than 2 s after the cut.
    EXPECT_FALSE(Sounding());
}

TEST_F(EffectsTest, FileIsFoundWhateverTheLetterCase)
{
    test::WriteFile("VICTORY.WAV", test::ToneWave(1.0));
    EXPECT_GE(SecondsOf([] { PlayEffect("victory.wav", true); }), 0.9);  // not the shorter default sound
}

TEST_F(EffectsTest, FileReplacedOnDiskIsPlayedAnew)
{
    test::WriteFile("poison.wav", test::ToneWave(0.1));
    // This first play gives a remembered copy the chance to form; replaying that 0.1 s tone below
    // would miss the 0.9 s bound.
    PlayEffect("poison.wav", true);
    test::WriteFile("poison.wav", test::ToneWave(1.0));
    EXPECT_GE(SecondsOf([] { PlayEffect("poison.wav", true); }), 0.9);
}

TEST_F(EffectsTest, UnplayableFilePlaysTheDefaultSoundSilently)
{
    test::WriteFile("empty.wav", {});
    test::WriteFile("garbage.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    // A directory exists under the name asked for, yet cannot be read as a wave.
    std::filesystem::create_directory("folder.wav");
    for (const char* file : {"missing.wav", "empty.wav", "garbage.wav", "folder.wav", "sub/missing.wav"}) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        // Starting from 0, a call that throws also misses the lower bound below.
        double seconds = 0;
        EXPECT_NO_THROW(seconds = SecondsOf([file] { PlayEffect(file, true); }));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_GE(seconds, 0.3);  // the default sound lasts 0.4 s
        EXPECT_LT(seconds, 3.0);
    }
}

// Nothing is heard, and the game is held as long as if it were.
TEST(EffectsWithoutAudioTest, WaitedEffectHoldsItsLengthAndNothingIsReported)
{
    test::ScratchDirectory directory;
    test::WriteFile("bomb.wav", test::ToneWave(1.0));
    testing::internal::CaptureStderr();
    const double waited = SecondsOf([] { PlayEffect("bomb.wav", true); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(waited, 0.99);
    EXPECT_LT(waited, 3.0);
    EXPECT_GE(SecondsOf([] { PlayEffect("missing.wav", true); }), 0.39);  // the default sound's 0.4 s
    // Without the wait, the same 1.0 s tone must not hold the caller for even half its length.
    EXPECT_LT(SecondsOf([] { PlayEffect("bomb.wav", false); }), 0.5);
}

}  // namespace
}  // namespace orbidan::sound
