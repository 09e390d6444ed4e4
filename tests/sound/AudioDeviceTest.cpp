#include "AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "AudioTest.h"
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

// The synthesizer is loaded once for the process, so each case runs in a
// process of its own.
TEST(AudioDeviceDeathTest, TracksPlayOnTheSynthesizerOrSayWhyNoneLoads)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openTheMainTrack = [] {
        PreferSilentOutput();
        test::ScratchDirectory directory;
        test::WriteFile("symphony.mid", test::OneNoteMidi(1000));
        const AudioDevice device;
        MediaPlayer player;
        try {
            player.Open();
            player.Play();
        } catch (const EMCIDeviceError& error) {
            std::fputs(error.what(), stderr);
            std::exit(1);
        }
        std::exit(player.Mode() == MPModes::Playing ? 0 : 2);
    };
    if (std::filesystem::exists("/usr/share/sounds/sf2/TimGM6mb.sf2")) {
        EXPECT_EXIT(openTheMainTrack(), testing::ExitedWithCode(0), "");
    }
    {
        const test::ScopedEnvironment force("SDL_FORCE_SOUNDFONTS", "1");
        const test::ScopedEnvironment named("SDL_SOUNDFONTS", "/nonexistent.sf2");
        EXPECT_EXIT(
            openTheMainTrack(), testing::ExitedWithCode(1),
            "Cannot open \"Symphony.mid\": no MIDI device \\(the SoundFont /nonexistent.sf2 cannot be loaded\\)");
    }
}

TEST(AudioDeviceTest, WithoutASoundDeviceFallsBackToSilenceAndSaysSoOnce)
{
    test::ScratchDirectory directory;
    test::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round) {
        AudioDevice device;
        test::WaitForTheOutput(device);
        EXPECT_EQ(device.State(), AudioDevice::Output::Silent);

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
        test::WaitForTheOutput(outer);
        EXPECT_EQ(inner.State(), outer.State());
    }
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    MediaPlayer player;
    EXPECT_NO_THROW(player.Open());
}

// The program holds the opening while Qt sets the locale: the output opens
// only once released, and a device ended while held ends at once.
TEST(AudioDeviceTest, HeldOpeningBeginsOnlyOnceReleased)
{
    PreferSilentOutput();
    {
        const AudioDevice device(AudioDevice::Opening::Held);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(device.State(), AudioDevice::Output::Opening) << "the output opened before its release";
        device.Release();
        test::WaitForTheOutput(device);
        EXPECT_EQ(device.State(), AudioDevice::Output::Heard);
    }
    EXPECT_LT(test::SecondsOf([] { const AudioDevice device(AudioDevice::Opening::Held); }), 0.5);
}

// "Začít misi" chosen at once: the bomb holds the game for its length while
// the device still opens, and sounds once it has.
TEST(AudioDeviceTest, WaitedEffectHoldsItsLengthWhileTheDeviceOpens)
{
    PreferSilentOutput();
    test::ScratchDirectory directory;
    test::WriteFile("bomb.wav", test::ToneWave(1.35));
    test::ArmOpenFault(test::OpenFault::Held);
    AudioDevice device;
    ASSERT_TRUE(test::WaitUntil(test::OpenFaultStruck, std::chrono::seconds(10)))
        << "waited 10 s for the opening to reach the device";
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        test::ReleaseHeldOpen();
    });
    const double opening = test::SecondsOf([] { PlayEffect("bomb.wav", true); });
    release.join();
    EXPECT_GE(opening, 1.34);
    EXPECT_LT(opening, 4.0);
    test::WaitForTheOutput(device);
    const double heard = test::SecondsOf([] { PlayEffect("bomb.wav", true); });
    EXPECT_GE(heard, 1.34);
    EXPECT_LT(heard, 4.0);
}

// The windows are built while the device opens: their track opens and plays
// at once, stands at its beginning while nothing is mixed, and is heard from
// there once the device is open.
TEST(AudioDeviceTest, TrackOpensAndPlaysWhileTheDeviceOpensAndSoundsOnceItIs)
{
    PreferSilentOutput();
    test::ScratchDirectory directory;
    test::WriteFile("symphony.mid", test::OneNoteMidi(2000));
    test::ArmOpenFault(test::OpenFault::Held);
    AudioDevice device;
    ASSERT_TRUE(test::WaitUntil(test::OpenFaultStruck, std::chrono::seconds(10)))
        << "waited 10 s for the opening to reach the device";
    EXPECT_EQ(device.State(), AudioDevice::Output::Opening);
    MediaPlayer player;
    player.Open();
    player.Play();
    EXPECT_EQ(player.Mode(), MPModes::Playing);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(player.Position(), 0) << "the track moved on before the device was open";
    test::ReleaseHeldOpen();
    EXPECT_TRUE(test::WaitUntil([&player] { return player.Position() > 0; }, std::chrono::seconds(10)))
        << "waited 10 s for the track to sound once the device was open";
    EXPECT_EQ(device.State(), AudioDevice::Output::Heard);
    EXPECT_EQ(player.Mode(), MPModes::Playing);
}

}  // namespace
}  // namespace orbidan::sound
