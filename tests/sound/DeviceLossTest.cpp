#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "AudioDevice.h"
#include "Effects.h"
#include "FileBytes.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "Occurrences.h"
#include "PulseServer.h"
#include "ScratchDirectory.h"
#include "SecondsOf.h"
#include "SoundBytes.h"
#include "WaitUntil.h"

namespace orbidan::sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::SecondsOf;
using test::WaitUntil;

constexpr int Audible = 300;           // the test track's notes peak far above
constexpr double AtOnce = 0.25;        // seconds a waited effect takes without a device
constexpr auto NoticeAllowed = 10s;    // a loaded machine, a sanitizer build
constexpr auto SoundBackAllowed = 5s;  // from the server's start to the game heard again

constexpr const char* LostSaid = "the sound device is lost";
constexpr const char* BackSaid = "the sound is back";

int OpenFileCount()
{
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// The game on a real PulseAudio server that the test stops and starts.
// "gas.wav" is a second of silence: a waited effect that lasts it shows a
// device, one that returns at once shows none.
class DeviceLossTest : public ::testing::Test {
protected:
    DeviceLossTest()
    {
        test::WriteFile("gas.wav", test::ToneWave(1.0, 0.0));
        test::WriteFile("symphony.mid", test::RepeatedNotesMidi(120'000));
        test::WriteFile("t2.mid", test::RepeatedNotesMidi(1'500));
        device_.emplace();
        testing::internal::CaptureStderr();
    }

    ~DeviceLossTest() override
    {
        if (!said_) {
            Said();
        }
    }

    static std::filesystem::path Output(const std::string& what)
    {
        return test::OutputFolder() /
               (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + what);
    }

    static double WaitedEffectSeconds()
    {
        return SecondsOf([] { PlayEffect("gas.wav", true); });
    }

    void StopServerUntilNoticed()
    {
        server_.Stop();
        ASSERT_TRUE(WaitUntil([] { return WaitedEffectSeconds() < AtOnce; }, NoticeAllowed))
            << "waited effects still last their length after the sound server stopped";
    }

    void ExpectHeard(const test::SinkRecording& recording, Clock::duration allowed, const std::string& what)
    {
        EXPECT_TRUE(WaitUntil([&] { return recording.FirstHeard(Audible).has_value(); }, allowed))
            << what << " is not heard at the sound server; recording: " << recording.Name();
    }

    // What was said on standard error up to the device's close.
    std::string Said()
    {
        device_.reset();
        said_ = true;
        return testing::internal::GetCapturedStderr();
    }

    test::PulseServer server_{Output("server")};
    test::ScratchDirectory directory_;
    std::optional<AudioDevice> device_;
    MediaPlayer player_;
    bool said_ = false;
};

TEST_F(DeviceLossTest, PlayingTrackIsHeardAgainSoonAfterTheServerIsBack)
{
    ASSERT_FALSE(device_->Silent()) << "the sound server was not reached";
    StartMusic(player_, "symphony.mid");
    {
        const test::SinkRecording before(Output("before"));
        ExpectHeard(before, NoticeAllowed, "the track");
    }

    StopServerUntilNoticed();
    EXPECT_LT(WaitedEffectSeconds(), AtOnce);
    // Meanwhile track changes work, and the playing track stands where it is
    // till the sound is back.
    SwitchMusic(player_, "t2.mid");
    SwitchMusic(player_, "symphony.mid");
    EXPECT_EQ(player_.Mode(), MPModes::Playing);

    server_.Start();
    const auto serverBack = Clock::now();
    const test::SinkRecording after(Output("after"));
    double longestCall = 0;  // what a call of the interface thread waited while the mixer was reopened
    const bool heard = WaitUntil([&] { return after.FirstHeard(Audible).has_value(); }, SoundBackAllowed,
                                 [&] { longestCall = std::max(longestCall, SecondsOf([this] { player_.Play(); })); });
    EXPECT_TRUE(heard) << "the track is not heard within 5 s of the server's return; recording: " << after.Name();
    std::cout << "heard " << std::chrono::duration<double>(Clock::now() - serverBack).count()
              << " s after the server answered; longest Play() meanwhile " << longestCall * 1000 << " ms\n";

    EXPECT_EQ(player_.Mode(), MPModes::Playing);
    EXPECT_GT(player_.Position(), 0) << "the track does not go on";
    EXPECT_GE(WaitedEffectSeconds(), 0.9);
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 1) << said;
}

TEST_F(DeviceLossTest, StoppedTrackStaysSilentAfterTheReturnUntilPlayed)
{
    StartMusic(player_, "symphony.mid");
    player_.Stop();

    StopServerUntilNoticed();
    server_.Start();
    ASSERT_TRUE(WaitUntil([] { return WaitedEffectSeconds() >= 0.9; }, NoticeAllowed))
        << "waited effects do not last their length again after the server's return";

    EXPECT_EQ(player_.Mode(), MPModes::Stopped);
    const test::SinkRecording after(Output("after"));
    EXPECT_LE(after.PeakOver(1500ms), Audible) << "the stopped track sounds; recording: " << after.Name();
    player_.Play();
    ExpectHeard(after, SoundBackAllowed, "the track played again");
}

TEST_F(DeviceLossTest, DeviceThatNeverReturnsCostsOnlyTheRetries)
{
    StartMusic(player_, "symphony.mid");
    StopServerUntilNoticed();
    std::this_thread::sleep_for(1s);  // the first retries have come and gone
    const int filesOpen = OpenFileCount();
    const std::int64_t position = player_.Position();

    // Several retries later the game still goes on as without a device, and
    // the playing track has not been mixed for nobody.
    const auto end = Clock::now() + 3s;
    while (Clock::now() < end) {
        EXPECT_LT(WaitedEffectSeconds(), AtOnce);
        LoopMusic(player_);
        EXPECT_EQ(player_.Mode(), MPModes::Playing);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(player_.Position(), position);
    EXPECT_LE(OpenFileCount(), filesOpen) << "the retries leave files open";
    SwitchMusic(player_, "t2.mid");
    EXPECT_EQ(player_.Mode(), MPModes::Playing);

    player_.Close();
    const double closing = SecondsOf([this] { device_.reset(); });
    EXPECT_LT(closing, 5.0) << "closing the lost output hangs";
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 0) << said;
}

}  // namespace
}  // namespace orbidan::sound
