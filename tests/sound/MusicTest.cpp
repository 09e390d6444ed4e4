/*
 * Tests StartMusic, SwitchMusic and LoopMusic on a MediaPlayer with generated MIDI files. The two
 * tracks last 5000 and 4000 ms, so Length tells which one is open, while Mode and Position show
 * whether it plays on or has begun again.
 */
#include "Music.h"

#include <gtest/gtest.h>

#include <string>

#include "AudioTest.h"
#include "EMCIDeviceError.h"
#include "FileBytes.h"
#include "SoundBytes.h"
#include "TrackProgress.h"

namespace orbidan::sound {
namespace {

class MusicTest : public test::AudioTest {
protected:
    MusicTest()
    {
        test::WriteFile("symphony.mid", test::OneNoteMidi(5000));
        test::WriteFile("t2.mid", test::OneNoteMidi(4000));
    }

    // As a member of the derived class, the player is destroyed before the members of AudioTest.
    MediaPlayer player_;
};

TEST_F(MusicTest, StartMusicOpensAndPlaysTheTrack)
{
    player_.Open();
    StartMusic(player_, "t2.mid");
    EXPECT_EQ(player_.FileName, "t2.mid");
    EXPECT_EQ(player_.Length(), 4000);
    EXPECT_EQ(player_.Mode(), MPModes::Playing);
}

TEST_F(MusicTest, SwitchMusicStartsTheNewTrackFromItsBeginning)
{
    StartMusic(player_, "symphony.mid");
    ASSERT_TRUE(test::WaitUntilPlayed(player_, 300));
    SwitchMusic(player_, "t2.mid");
    EXPECT_EQ(player_.Length(), 4000);
    EXPECT_EQ(player_.Mode(), MPModes::Playing);
    EXPECT_LT(player_.Position(), 250);
}

TEST_F(MusicTest, LoopMusicLeavesAPlayingTrackAlone)
{
    StartMusic(player_, "symphony.mid");
    ASSERT_TRUE(test::WaitUntilPlayed(player_, 300));
    LoopMusic(player_);
    // The bound leaves some slack below the 300 ms already played, yet a restart would put the
    // position near zero.
    EXPECT_GE(player_.Position(), 200);
}

TEST_F(MusicTest, LoopMusicLeavesAFreshlyOpenedTrackAlone)
{
    player_.Open();
    LoopMusic(player_);
    EXPECT_EQ(player_.Mode(), MPModes::Open);
}

TEST_F(MusicTest, AfterAFailedSwitchEveryLaterSwitchFailsAtItsStop)
{
    StartMusic(player_, "symphony.mid");
    // The fixture writes no mash.mid, so the old track is closed and the new one cannot be opened.
    EXPECT_THROW(SwitchMusic(player_, "mash.mid"), EMCIDeviceError);
    EXPECT_FALSE(player_.IsOpen());
    try {
        SwitchMusic(player_, "symphony.mid");
        ADD_FAILURE() << "switched without an open track";
    } catch (const EMCIDeviceError& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
    EXPECT_EQ(player_.FileName, "mash.mid");  // the failing stop came first
    EXPECT_NO_THROW(LoopMusic(player_));
}

}  // namespace
}  // namespace orbidan::sound
