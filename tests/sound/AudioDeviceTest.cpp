#include "AudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "EMCIDeviceError.h"
#include "Effects.h"
#include "FileBytes.h"
#include "MediaPlayer.h"
#include "Occurrences.h"
#include "OpenFaults.h"
#include "ScopedEnvironment.h"
#include "ScratchDirectory.h"
#include "SecondsOf.h"
#include "SoundBytes.h"
#include "WaitUntil.h"

namespace orbidan::sound {
namespace {

// A signal at its default action for the test's span, whatever the test was
// started with: a script's background job starts with SIGINT ignored, and SDL
// takes only the signals it finds at their defaults.
class DefaultSignal {
public:
    explicit DefaultSignal(int signal) : signal_(signal)
    {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigaction(signal_, &action, &started_);
    }
    ~DefaultSignal() { sigaction(signal_, &started_, nullptr); }
    DefaultSignal(const DefaultSignal&) = delete;
    DefaultSignal& operator=(const DefaultSignal&) = delete;

private:
    int signal_;
    struct sigaction started_ = {};
};

TEST(AudioDeviceTest, LeavesInterruptAndTerminateToTheProgram)
{
    const DefaultSignal interrupt(SIGINT);
    const DefaultSignal terminate(SIGTERM);
    PreferSilentOutput();
    AudioDevice device;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(AudioDeviceTest, PlaysMidiWithThePackagedSoundFont)
{
    const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!std::filesystem::exists(soundFont)) {
        GTEST_SKIP() << "the TimGM6mb SoundFont is not installed";
    }
    PreferSilentOutput();
    AudioDevice device;
    ASSERT_NE(Mix_GetSoundFonts(), nullptr);
    EXPECT_STREQ(Mix_GetSoundFonts(), soundFont);
}

TEST(AudioDeviceTest, WithoutASoundDeviceFallsBackToSilenceAndSaysSoOnce)
{
    test::ScratchDirectory directory;
    test::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round) {
        AudioDevice device;
        EXPECT_TRUE(device.Silent());

        test::WriteFile("gas.wav", test::ToneWave(0.5));
        EXPECT_GE(test::SecondsOf([] { PlayEffect("gas.wav", true); }), 0.4);

        test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
        MediaPlayer player;
        player.Open();
        player.Play();
        EXPECT_EQ(player.Mode(), MPModes::Playing);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(test::Occurrences(said, "no sound device"), 1) << said;
}

// Qt ends the program with exit() when the X server goes away, with the
// sound open and its output watched: the program ends with that status, not
// with abort() for a thread still running.
TEST(AudioDeviceDeathTest, AProgramThatExitsWithTheSoundOpenEndsWithItsOwnStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PreferSilentOutput();
            const AudioDevice device;
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST(AudioDeviceTest, DevicesMayNest)
{
    PreferSilentOutput();
    AudioDevice outer;
    {
        AudioDevice inner;
        EXPECT_EQ(inner.Silent(), outer.Silent());
    }
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    MediaPlayer player;
    EXPECT_NO_THROW(player.Open());
}

// The window is built while the device opens ahead: its track opens and plays
// at once, and is heard from its beginning when the device is ready and the
// window painted.
TEST(AudioDeviceTest, OpenedAheadLetsTheTrackOpenAndPlayMeanwhileAndThenSoundsIt)
{
    PreferSilentOutput();
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    test::ArmOpenFault(test::OpenFault::Held);
    const int opened = test::OutputsOpened();
    AudioDevice ahead{"Symphony.mid"};
    ASSERT_TRUE(test::WaitUntil(test::OpenFaultStruck, std::chrono::seconds(10)))
        << "waited 10 s for the opening to reach the device";
    MediaPlayer player;
    player.FileName = "symphony.mid";
    player.Open();
    player.Play();
    EXPECT_EQ(player.Mode(), MPModes::Playing);
    EXPECT_EQ(player.Position(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a track sounded before the device was open";
    test::ReleaseHeldOpen();
    ASSERT_TRUE(test::WaitUntil([opened] { return test::OutputsOpened() > opened; }, std::chrono::seconds(10)))
        << "waited 10 s for the device to open";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well within the second it waits at most
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the track sounded before the window was painted";
    ahead.LoadTrack();
    EXPECT_TRUE(test::WaitUntil([] { return Mix_PlayingMusic() == 1; }, std::chrono::seconds(10)))
        << "waited 10 s for the track to sound once the device was open and the window painted";
    EXPECT_EQ(player.Mode(), MPModes::Playing);
    EXPECT_LT(player.Position(), 2000);
}

// A window that is never painted keeps the track silent for a second at most.
TEST(AudioDeviceTest, OpenedAheadSoundsTheTrackWithoutAPaintedWindowAfterASecond)
{
    PreferSilentOutput();
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    const AudioDevice ahead{"Symphony.mid"};
    MediaPlayer player;
    player.FileName = "symphony.mid";
    player.Open();
    player.Play();
    EXPECT_TRUE(test::WaitUntil([] { return Mix_PlayingMusic() == 1; }, std::chrono::seconds(10)))
        << "waited 10 s for the track to sound with no window painted";
}

TEST(AudioDeviceTest, OpenedAheadWithoutItsTrackStillOpensAndTheOpenSaysWhy)
{
    PreferSilentOutput();
    test::ScratchDirectory directory;
    AudioDevice ahead{"Symphony.mid"};
    MediaPlayer player;
    EXPECT_THROW(player.Open(), EMCIDeviceError);
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    player.Open();
    player.Play();
    EXPECT_TRUE(test::WaitUntil([] { return Mix_PlayingMusic() == 1; }, std::chrono::seconds(10)))
        << "waited 10 s for the track to sound once the device was open";
}

}  // namespace
}  // namespace orbidan::sound
