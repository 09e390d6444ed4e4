#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "AudioDevice.h"
#include "AudioTest.h"
#include "Effects.h"
#include "FileBytes.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "Occurrences.h"
#include "OpenFaults.h"
#include "PulseServer.h"
#include "ScratchDirectory.h"
#include "SecondsOf.h"
#include "SoundBytes.h"
#include "TestNames.h"
#include "WaitUntil.h"

namespace orbidan::sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::SecondsOf;
using test::WaitUntil;

constexpr int Audible = 300;           // the test track's notes peak far above
constexpr double WaitedLength = 0.9;   // seconds, at least, of the 1 s effect, heard or not
constexpr auto NoticeAllowed = 10s;    // a loaded machine, a sanitizer build
constexpr auto SoundBackAllowed = 5s;  // from the server's start to the game heard again

constexpr const char* LostSaid = "the sound device is lost";
constexpr const char* BackSaid = "the sound is back";

int OpenFileCount()
{
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// How long the calls of the interface thread take, at most.
class LongestCall {
public:
    void Time(const std::function<void()>& call) { longest_ = std::max(longest_, SecondsOf(call)); }
    double Seconds() const { return longest_; }

private:
    double longest_ = 0;
};

// The game on a real PulseAudio server that the test stops and starts.
// "gas.wav" is a second of silence: a waited effect that lasts it shows a
// device, one that returns at once shows none.
class DeviceLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (*ORBIDAN_SOUND_SERVER_SKIP) {
            GTEST_SKIP() << "skipped: " << ORBIDAN_SOUND_SERVER_SKIP;
        }
        server_.emplace(Output("server"));
        test::WriteFile("gas.wav", test::ToneWave(1.0, 0.0));
        test::WriteFile("symphony.mid", test::RepeatedNotesMidi(120'000));
        test::WriteFile("t2.mid", test::RepeatedNotesMidi(1'500));
        device_.emplace();
        test::WaitForTheOutput(*device_);
        testing::internal::CaptureStderr();
        capturing_ = true;
    }

    void TearDown() override
    {
        if (capturing_) {
            Said();
        }
    }

    static std::filesystem::path Output(const std::string& what)
    {
        return test::OutputFolder() /
               (test::TestName(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + what);
    }

    static double WaitedEffectSeconds()
    {
        return SecondsOf([] { PlayEffect("gas.wav", true); });
    }

    bool Is(AudioDevice::Output state) const { return device_->State() == state; }

    void StopServerUntilNoticed()
    {
        server_->Stop();
        ASSERT_TRUE(WaitUntil([this] { return Is(AudioDevice::Output::Lost); }, NoticeAllowed))
            << "the output is not taken for lost after the sound server stopped";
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
        capturing_ = false;
        return testing::internal::GetCapturedStderr();
    }

    std::optional<test::PulseServer> server_;
    test::ScratchDirectory directory_;
    std::optional<AudioDevice> device_;
    MediaPlayer player_;
    bool capturing_ = false;  // standard error, until Said()
};

TEST_F(DeviceLossTest, PlayingTrackIsHeardAgainSoonAfterTheServerIsBack)
{
    ASSERT_TRUE(Is(AudioDevice::Output::Heard)) << "the sound server was not reached";
    StartMusic(player_, "symphony.mid");
    {
        const test::SinkRecording before(Output("before"));
        ExpectHeard(before, NoticeAllowed, "the track");
    }

    StopServerUntilNoticed();
    EXPECT_GE(WaitedEffectSeconds(), WaitedLength);
    // Meanwhile track changes work, and the playing track stands where it is
    // till the sound is back.
    SwitchMusic(player_, "t2.mid");
    SwitchMusic(player_, "symphony.mid");
    EXPECT_EQ(player_.Mode(), MPModes::Playing);

    server_->Start();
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
    EXPECT_GE(WaitedEffectSeconds(), WaitedLength);
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 1) << said;
}

// A track that does not play when the device is lost stays silent after the
// return, until it is played.
struct SilentTrack {
    const char* Name;
    const char* File;
    bool Stopped;  // else played to its end before the loss
};

class SilentTrackTest : public DeviceLossTest, public testing::WithParamInterface<SilentTrack> {};

TEST_P(SilentTrackTest, StaysSilentAfterTheReturnUntilPlayed)
{
    const SilentTrack& track = GetParam();
    StartMusic(player_, track.File);
    if (track.Stopped) {
        player_.Stop();
    } else {
        ASSERT_TRUE(WaitUntil([this] { return player_.Mode() == MPModes::Stopped; }, NoticeAllowed))
            << "the track does not come to its end";
    }

    StopServerUntilNoticed();
    server_->Start();
    ASSERT_TRUE(WaitUntil([this] { return Is(AudioDevice::Output::Heard); }, NoticeAllowed))
        << "the output is not heard again after the server's return";

    EXPECT_EQ(player_.Mode(), MPModes::Stopped);
    const test::SinkRecording after(Output("after"));
    EXPECT_LE(after.PeakOver(1500ms), Audible) << "the track sounds; recording: " << after.Name();
    player_.Play();
    ExpectHeard(after, SoundBackAllowed, "the track played again");
}

INSTANTIATE_TEST_SUITE_P(Tracks, SilentTrackTest,
                         testing::Values(SilentTrack{"Stopped", "symphony.mid", true},
                                         SilentTrack{"PlayedToItsEnd", "t2.mid", false}),
                         test::NameOfCase<SilentTrack>);

TEST_F(DeviceLossTest, WaitedEffectHoldsItsLengthWhenTheDeviceIsLostMeanwhile)
{
    test::WriteFile("poison.wav", test::ToneWave(3.0, 0.0));
    std::thread stopping([this] {
        std::this_thread::sleep_for(500ms);
        server_->Stop();
    });
    const double waited = SecondsOf([] { PlayEffect("poison.wav", true); });
    stopping.join();
    EXPECT_GE(waited, 2.9) << "a waited effect ends early when the device is lost";
    EXPECT_LT(waited, 6.0);
}

TEST_F(DeviceLossTest, HungServerThatGoesOnBringsTheSoundBackWithoutHoldingTheGame)
{
    StartMusic(player_, "symphony.mid");
    server_->Hang();
    LongestCall longest;
    ASSERT_TRUE(WaitUntil([this] { return Is(AudioDevice::Output::Lost); }, NoticeAllowed,
                          [&] { longest.Time([this] { LoopMusic(player_); }); }))
        << "the hung server is not taken for a lost device";
    server_->GoOn();
    const test::SinkRecording after(Output("after"));
    EXPECT_TRUE(WaitUntil([&] { return after.FirstHeard(Audible).has_value(); }, SoundBackAllowed,
                          [&] { longest.Time([this] { player_.Play(); }); }))
        << "the track is not heard after the server goes on; recording: " << after.Name();
    EXPECT_LT(longest.Seconds(), 0.5) << "a call of the interface thread waits for the hung server";
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 1) << said;
}

// A server that goes and comes back five times, a second apart: each loss and
// each return is taken up once, nothing the interface does waits for them,
// and the track is heard after the last.
TEST_F(DeviceLossTest, LostAndBackFiveTimesASecondApart)
{
    StartMusic(player_, "symphony.mid");
    LongestCall longest;
    const auto loopMeanwhile = [&] { longest.Time([this] { LoopMusic(player_); }); };
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("loss " + std::to_string(round));
        server_->Stop();
        ASSERT_TRUE(WaitUntil([this] { return Is(AudioDevice::Output::Lost); }, NoticeAllowed, loopMeanwhile))
            << "the loss is not taken up";
        server_->Start();
        ASSERT_TRUE(WaitUntil([this] { return Is(AudioDevice::Output::Heard); }, NoticeAllowed, loopMeanwhile))
            << "the return is not taken up";
        WaitUntil([] { return false; }, 1s, loopMeanwhile);
    }
    const test::SinkRecording after(Output("after"));
    ExpectHeard(after, SoundBackAllowed, "the track after the fifth return");
    EXPECT_EQ(player_.Mode(), MPModes::Playing);
    EXPECT_LT(longest.Seconds(), 0.5) << "a call of the interface thread waits for the output";
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 5) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 5) << said;
}

TEST_F(DeviceLossTest, DeviceThatNeverReturnsCostsOnlyTheRetries)
{
    StartMusic(player_, "symphony.mid");
    StopServerUntilNoticed();

    // Several retries later the game still goes on as without a device, and
    // the playing track has not been mixed for nobody. An attempt holds files
    // open while it runs, and on a loaded machine the watch may close the lost
    // device late: the files are counted at their fewest in the first and the
    // last second, and the position is taken after the first.
    const auto start = Clock::now();
    int fewestFirst = OpenFileCount();
    int fewestLast = fewestFirst;
    std::optional<std::int64_t> position;
    while (Clock::now() < start + 4s) {
        EXPECT_TRUE(Is(AudioDevice::Output::Lost));
        LoopMusic(player_);
        EXPECT_EQ(player_.Mode(), MPModes::Playing);
        const auto since = Clock::now() - start;
        if (since < 1s) {
            fewestFirst = std::min(fewestFirst, OpenFileCount());
        } else if (!position) {
            position = player_.Position();
        } else if (since > 3s) {
            fewestLast = std::min(fewestLast, OpenFileCount());
        }
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(player_.Position(), position);
    EXPECT_LE(fewestLast, fewestFirst) << "the retries leave files open";
    SwitchMusic(player_, "t2.mid");
    EXPECT_EQ(player_.Mode(), MPModes::Playing);

    player_.Close();
    const double closing = SecondsOf([this] { device_.reset(); });
    EXPECT_LT(closing, 5.0) << "closing the lost output hangs";
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), 0) << said;
}

// The game started on a server that hangs from before the start, as a stopped
// server does: no interface call waits for it, a waited effect holds its
// length all the same, and the sound closes at once when the program ends. In
// a process of its own, since the watch's thread stays stuck in the connect.
int HungBeforeTheStart()
{
    test::ScratchDirectory directory;
    test::WriteFile("gas.wav", test::ToneWave(1.0, 0.0));
    test::WriteFile("symphony.mid", test::RepeatedNotesMidi(120'000));
    test::WriteFile("t2.mid", test::RepeatedNotesMidi(1'500));
    test::PulseServer server(test::OutputFolder() / "HungBeforeTheStart-server");
    server.Hang();
    LongestCall longest;
    std::optional<AudioDevice> device;
    longest.Time([&device] { device.emplace(); });
    MediaPlayer player;
    longest.Time([&player] { StartMusic(player, "symphony.mid"); });
    for (const auto until = Clock::now() + 2s; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
        longest.Time([&] {
            PlayEffect("bomb2.wav", false);
            LoopMusic(player);
            SwitchMusic(player, player.FileName == "t2.mid" ? "symphony.mid" : "t2.mid");
        });
    }
    const bool opening = device->State() == AudioDevice::Output::Opening;
    const double waited = SecondsOf([] { PlayEffect("gas.wav", true); });
    player.Close();
    const double closing = SecondsOf([&device] { device.reset(); });
    std::cerr << "longest call " << longest.Seconds() << " s, waited effect " << waited << " s, closing " << closing
              << " s, still opening: " << opening << "\n";
    return longest.Seconds() < 0.5 && waited >= WaitedLength && closing < 1.0 && opening ? 0 : 1;
}

TEST(HungServerDeathTest, BeforeTheStartHoldsNoCallAndTheSoundClosesAtOnce)
{
    if (*ORBIDAN_SOUND_SERVER_SKIP) {
        GTEST_SKIP() << "skipped: " << ORBIDAN_SOUND_SERVER_SKIP;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(HungBeforeTheStart()), testing::ExitedWithCode(0), "");
}

// Faults that a sound server, or SDL, may put into the recovery, each once:
// every loss gives one reopen that is kept, one "lost" and one "back", and
// the track is heard after the return.
enum class InWindow { Nothing, TrackChange, WaitedEffect, DeviceCloses };

struct InjectedFault {
    const char* Name;
    test::OpenFault Fault;
    InWindow Then;      // right after the fault struck
    int OutputsOpened;  // from the server's return until the sound is back
};

class InjectedFaultTest : public DeviceLossTest, public testing::WithParamInterface<InjectedFault> {
protected:
    void Meanwhile(InWindow then)
    {
        switch (then) {
            case InWindow::Nothing: break;
            case InWindow::TrackChange:
                SwitchMusic(player_, "t2.mid");
                SwitchMusic(player_, "symphony.mid");
                break;
            case InWindow::WaitedEffect: EXPECT_GE(WaitedEffectSeconds(), WaitedLength); break;
            case InWindow::DeviceCloses:
                player_.Close();
                device_.reset();
                break;
        }
    }
};

TEST_P(InjectedFaultTest, CostsOneReopenAndTheTrackIsHeard)
{
    const InjectedFault& fault = GetParam();
    StartMusic(player_, "symphony.mid");
    StopServerUntilNoticed();
    test::ArmOpenFault(fault.Fault);
    const int openedBefore = test::OutputsOpened();
    server_->Start();
    ASSERT_TRUE(WaitUntil(test::OpenFaultStruck, NoticeAllowed)) << "no attempt to reopen the mixer";
    EXPECT_NO_THROW(Meanwhile(fault.Then));

    if (device_) {
        const test::SinkRecording after(Output("after"));
        ExpectHeard(after, SoundBackAllowed, "the track");
        EXPECT_EQ(player_.Mode(), MPModes::Playing);
    }
    EXPECT_EQ(test::OutputsOpened() - openedBefore, fault.OutputsOpened);
    const std::string said = Said();
    EXPECT_EQ(test::Occurrences(said, LostSaid), 1) << said;
    EXPECT_EQ(test::Occurrences(said, BackSaid), fault.Then == InWindow::DeviceCloses ? 0 : 1) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    testing::Values(
        InjectedFault{"ReopenFailsOnceAcrossATrackChange", test::OpenFault::Refused, InWindow::TrackChange, 1},
        InjectedFault{"ReopenFailsOnceAcrossAWaitedEffect", test::OpenFault::Refused, InWindow::WaitedEffect, 1},
        InjectedFault{"ReopenFailsOnceAndTheDeviceCloses", test::OpenFault::Refused, InWindow::DeviceCloses, 0},
        InjectedFault{"DeviceNotOpenRemovedDuringAnAttempt", test::OpenFault::DeviceNotOpenRemovedFirst,
                      InWindow::Nothing, 1},
        InjectedFault{"CaptureDeviceRemovedDuringAnAttempt", test::OpenFault::CaptureDeviceRemovedFirst,
                      InWindow::Nothing, 1},
        InjectedFault{"ReopenedDeviceLostAtOnce", test::OpenFault::OpenedDeviceRemovedAtOnce, InWindow::Nothing, 2}),
    test::NameOfCase<InjectedFault>);

}  // namespace
}  // namespace orbidan::sound
