/*
 * Checks the player against real MIDI files that each test writes into its own scratch directory.
 * A test sets FileName, opens, plays, stops or closes, and then compares Mode, Position and the
 * synthesizer's state with what the player should report. Failures are checked by their exact
 * messages, which ErrorOf turns into plain strings. Timing matters: the track lengths are chosen
 * so that a track surely ends, or surely still plays, at the moment of the check.
 */
#include "MediaPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AudioTest.h"
#include "EMCIDeviceError.h"
#include "FileBytes.h"
#include "Music.h"
#include "ScratchDirectory.h"
#include "SecondsOf.h"
#include "SoundBytes.h"
#include "Synthesizer.h"
#include "TrackProgress.h"

namespace orbidan::sound {
namespace {

constexpr const char* NoDeviceOpen = "No MCI device open";

// The player is a member of the derived fixture, so it is made after the base class has opened the
// audio and destroyed before the audio closes.
class MediaPlayerTest : public test::AudioTest {
protected:
    std::string ErrorOf(const std::function<void()>& call)
    {
        // Catches only the player's own error type. Another exception passes through and fails the
        // test instead of being compared as text.
        try {
            call();
        } catch (const EMCIDeviceError& error) {
            return error.what();
        }
        return "no error";
    }

    MediaPlayer player_;
};

TEST_F(MediaPlayerTest, StartsWithTheMainTrackAndNothingOpen)
{
    EXPECT_EQ(player_.FileName, "Symphony.mid");
    EXPECT_TRUE(player_.AutoOpen);
    EXPECT_TRUE(player_.AutoRewind);
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_EQ(player_.Mode(), MPModes::NotReady);
}

TEST_F(MediaPlayerTest, ShortTrackGoesThroughItsModes)
{
    test::WriteFile("t2.mid", test::OneNoteMidi(400));
    player_.FileName = "t2.mid";
    player_.Open();
    // Mode tells an opened track that has not played yet (Open) from one that ran out or was
    // stopped (Stopped), so both are checked on the way.
    EXPECT_EQ(player_.Mode(), MPModes::Open);
    EXPECT_EQ(player_.Position(), 0);
    EXPECT_EQ(player_.Length(), 400);

    const double seconds = test::SecondsOf([this] {
        player_.Play();
        EXPECT_EQ(player_.Mode(), MPModes::Playing);
        test::WaitWhilePlaying(player_, 5.0);
    });
    EXPECT_EQ(player_.Mode(), MPModes::Stopped);
    EXPECT_EQ(player_.Position(), player_.Length());
    EXPECT_LT(seconds, 2.0);  // the file's own end, not the synthesizer's release tail

    // The track stands at its end, 400, so a position below 200 shows that it was rewound and not
    // merely set to Playing.
    LoopMusic(player_);
    EXPECT_EQ(player_.Mode(), MPModes::Playing);
    EXPECT_LT(player_.Position(), 200);
}

TEST_F(MediaPlayerTest, PlayAfterStopGoesOnFromWhereItStopped)
{
    test::WriteFile("symphony.mid", test::OneNoteMidi(5000));
    player_.Open();
    player_.Play();
    ASSERT_TRUE(test::WaitUntilPlayed(player_, 300));
    player_.Stop();
    EXPECT_EQ(player_.Mode(), MPModes::Stopped);
    const std::int64_t stoppedAt = player_.Position();
    EXPECT_GT(stoppedAt, 0);
    // A position taken from a running clock would move on by about 200 in this pause, so equality
    // shows that Stop freezes it.
    SDL_Delay(200);
    EXPECT_EQ(player_.Position(), stoppedAt);

    player_.Play();
    EXPECT_EQ(player_.Mode(), MPModes::Playing);
    EXPECT_GE(player_.Position(), stoppedAt);
    // The track is 5000 long and was stopped early. A position under 4000 rules out a jump to the
    // end, and the check before it rules out a rewind to 0.
    EXPECT_LT(player_.Position(), 4000);
}

TEST_F(MediaPlayerTest, WithoutAutoRewindATrackAtItsEndStaysThere)
{
    test::WriteFile("mash.mid", test::OneNoteMidi(200));
    player_.FileName = "mash.mid";
    player_.AutoRewind = false;
    player_.Open();
    player_.Play();
    test::WaitWhilePlaying(player_, 5.0);
    // With AutoRewind off this second Play has nothing left to play: it must neither throw nor
    // start again, and the track stays Stopped at its full length.
    player_.Play();
    EXPECT_EQ(player_.Mode(), MPModes::Stopped);
    EXPECT_EQ(player_.Position(), player_.Length());
}

TEST_F(MediaPlayerTest, OpenFindsTheFileWhateverTheLetterCase)
{
    // FileName keeps its default "Symphony.mid", which neither spelling matches exactly. Each file
    // is removed after its pass, so the next pass can't find the earlier one.
    for (const char* onDisk : {"symphony.mid", "SYMPHONY.MID"}) {
        SCOPED_TRACE(onDisk);
        test::WriteFile(onDisk, test::OneNoteMidi(300));
        player_.Open();
        EXPECT_TRUE(player_.IsOpen());
        player_.Close();
        std::filesystem::remove(onDisk);
    }
}

TEST_F(MediaPlayerTest, CloseWithNothingOpenDoesNothing)
{
    EXPECT_NO_THROW(player_.Close());
    EXPECT_EQ(player_.Mode(), MPModes::NotReady);
}

TEST_F(MediaPlayerTest, CloseEndsTheTrack)
{
    test::WriteFile("symphony.mid", test::OneNoteMidi(3000));
    player_.Open();
    player_.Play();
    player_.Close();
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_EQ(player_.Mode(), MPModes::NotReady);
    // Checked straight after Close, about three seconds before the note would end by itself, so
    // only Close can have silenced it.
    EXPECT_FALSE(Synthesizer::Sounding());
}

TEST_F(MediaPlayerTest, DestroyingThePlayerEndsTheTrack)
{
    test::WriteFile("symphony.mid", test::OneNoteMidi(3000));
    {
        // The inner block ends this player's life while its track is still playing. The fixture's
        // player_ is never opened here, so what sounds comes from this one.
        MediaPlayer other;
        other.Open();
        other.Play();
        EXPECT_TRUE(Synthesizer::Sounding());
    }
    EXPECT_FALSE(Synthesizer::Sounding());
}

// One way for Open to fail: Prepare sets up the folder, FileName is what the player is then asked
// to open, and Text is the whole message expected.
struct OpenFailure {
    const char* Name;
    std::function<void()> Prepare;
    const char* FileName;
    std::string Text;
};

TEST_F(MediaPlayerTest, FailedOpenSaysWhyAndLeavesNoTrackOpen)
{
    // A header chunk takes 14 bytes and a track chunk's own header 8, so the first 30 bytes keep a
    // valid start and only 8 bytes of the track. That makes the error "cut short" and not "no MIDI
    // header".
    const test::Bytes track = test::OneNoteMidi(1000);
    // The inner lambda holds its own copy of the bytes, because it runs in the loop below, long
    // after the temporary passed to write is gone.
    const auto write = [](const test::Bytes& bytes) { return [bytes] { test::WriteFile("t2.mid", bytes); }; };
    const OpenFailure cases[] = {
        {"missing file", [] {}, "t2.mid", "Cannot open \"t2.mid\": file not found"},
        {"empty file", write({}), "t2.mid", "Cannot open \"t2.mid\": not a playable MIDI file (the file is empty)"},
        {"garbage bytes", write({'R', 'I', 'F', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "t2.mid",
         "Cannot open \"t2.mid\": not a playable MIDI file (no MIDI header)"},
        {"truncated file", write(test::Bytes(track.begin(), track.begin() + 30)), "t2.mid",
         "Cannot open \"t2.mid\": not a playable MIDI file (track 1 is cut short)"},
        {"directory of that name", [] { std::filesystem::create_directory("T2.mid"); }, "t2.mid",
         "Cannot open \"t2.mid\": it is a directory"},
        {"file in a subdirectory",
         [&track] {
             std::filesystem::create_directory("music");
             test::WriteFile("music/t2.mid", track);
         },
         "music/t2.mid", "Cannot open \"music/t2.mid\": file not found"},
        {"path to a file here", write(track), "./t2.mid", "Cannot open \"./t2.mid\": file not found"},
    };
    for (const OpenFailure& failure : cases) {
        SCOPED_TRACE(failure.Name);
        // A fresh folder for each case keeps one case's t2.mid from being found by the next, as in
        // the missing file case.
        test::ScratchDirectory fresh;
        test::WriteFile("symphony.mid", track);
        player_.FileName = "symphony.mid";
        // A good track is opened first, so the checks below also show that a failing Open gives up
        // the track that was open before.
        player_.Open();
        failure.Prepare();
        player_.FileName = failure.FileName;

        EXPECT_EQ(ErrorOf([this] { player_.Open(); }), failure.Text);
        EXPECT_FALSE(player_.IsOpen());
        EXPECT_EQ(player_.Mode(), MPModes::NotReady);
        // With nothing open, Stop and Play throw, while Close and LoopMusic return quietly.
        EXPECT_EQ(ErrorOf([this] { player_.Stop(); }), NoDeviceOpen);
        EXPECT_EQ(ErrorOf([this] { player_.Play(); }), NoDeviceOpen);
        EXPECT_NO_THROW(player_.Close());
        EXPECT_NO_THROW(LoopMusic(player_));
    }
}

TEST_F(MediaPlayerTest, FileWithoutReadPermissionFailsToOpen)
{
    // For root the permission bits don't block reading, so Open would succeed and the test would
    // prove nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may read any file";
    }
    test::WriteFile("t2.mid", test::OneNoteMidi(1000));
    std::filesystem::permissions("t2.mid", std::filesystem::perms::none);
    player_.FileName = "t2.mid";
    EXPECT_EQ(ErrorOf([this] { player_.Open(); }), "Cannot open \"t2.mid\": permission denied");
    EXPECT_FALSE(player_.IsOpen());
}

// A plain TEST without the fixture, so no AudioDevice exists when Open is called.
TEST(MediaPlayerWithoutAudioTest, OpenSaysThereIsNoMidiDevice)
{
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(1000));
    MediaPlayer player;
    try {
        player.Open();
        ADD_FAILURE() << "opened without audio";
    } catch (const EMCIDeviceError& error) {
        // rfind with position 0 can match only at the start, so this compares the beginning of the
        // message and leaves its ending open.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot open \"Symphony.mid\": no MIDI device", 0), 0u)
            << error.what();
    }
    EXPECT_FALSE(player.IsOpen());
}

}  // namespace
}  // namespace orbidan::sound
