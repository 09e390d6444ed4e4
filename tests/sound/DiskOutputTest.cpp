#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "AudioDevice.h"
#include "AudioTest.h"
#include "Effects.h"
#include "FileBytes.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "ScopedEnvironment.h"
#include "ScratchDirectory.h"
#include "SoundBytes.h"
#include "Synthesizer.h"
#include "TrackProgress.h"
#include "WaitUntil.h"

namespace orbidan::sound {
namespace {

constexpr int FramesPerSecond = 44100;
constexpr int Channels = 2;
constexpr int Audible = 1000;        // about -30 dBFS
constexpr int FaintlyAudible = 100;  // about -50 dBFS: one soft note of the background music

// What SDL's disk output wrote: 16-bit stereo frames at 44.1 kHz.
struct Output {
    std::vector<std::int16_t> Samples;

    std::size_t Frames() const { return Samples.size() / Channels; }

    int Peak() const
    {
        int peak = 0;
        for (const std::int16_t s : Samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }

    static auto Above(int level)
    {
        return [level](std::int16_t s) { return std::abs(s) > level; };
    }

    std::size_t FirstFrameAbove(int level) const
    {
        const auto at = std::find_if(Samples.begin(), Samples.end(), Above(level));
        return static_cast<std::size_t>(at - Samples.begin()) / Channels;
    }

    std::size_t LastFrameAbove(int level) const
    {
        const auto at = std::find_if(Samples.rbegin(), Samples.rend(), Above(level));
        return static_cast<std::size_t>(Samples.rend() - at) / Channels;
    }

    double SoundingSeconds(int level) const
    {
        const std::size_t first = FirstFrameAbove(level);
        const std::size_t last = LastFrameAbove(level);
        return last > first ? static_cast<double>(last - first) / FramesPerSecond : 0.0;
    }

    Output Frames(std::size_t from, std::size_t to) const
    {
        const auto begin = Samples.begin() + static_cast<std::ptrdiff_t>(from * Channels);
        return Output{std::vector<std::int16_t>(begin, begin + static_cast<std::ptrdiff_t>((to - from) * Channels))};
    }

    // The quietest of the slices of the given frames, each a tenth of a second long.
    int LeastSlicePeak(std::size_t from, std::size_t to) const
    {
        constexpr std::size_t slice = FramesPerSecond / 10;
        int least = Frames(from, std::min(to, from + slice)).Peak();
        for (std::size_t at = from + slice; at + slice <= to; at += slice) {
            least = std::min(least, Frames(at, at + slice).Peak());
        }
        return least;
    }
};

// The frame of output that the mixer has reached since the rendered device opened.
std::uint64_t mixedBeforeOpen = 0;
std::size_t FrameNow() { return static_cast<std::size_t>(Synthesizer::MixedFrames() - mixedBeforeOpen); }
std::int64_t OutputMs() { return static_cast<std::int64_t>(FrameNow() * 1000 / FramesPerSecond); }

// Frames that a change takes to reach the output: one buffer.
constexpr std::size_t BufferFrames = 1024;

// A stretch of output long enough to hear whether a track sounds: 0.3 s.
constexpr std::size_t HearingFrames = FramesPerSecond * 3 / 10;

// Waits, within a generous bound, until the output holds the given frame.
void WaitForFrame(std::size_t frame)
{
    EXPECT_TRUE(test::WaitUntil([frame] { return FrameNow() >= frame + BufferFrames; }, std::chrono::seconds(10)))
        << "the output did not reach frame " << frame << " within 10 s; it stands at " << FrameNow();
}

enum class Pace { RealTime, AsFastAsPossible };

class DiskOutputTest : public ::testing::Test {
protected:
    // Runs the call with the audio open on SDL's disk output and returns what was written.
    Output Render(const std::function<void()>& call, Pace pace)
    {
        const std::filesystem::path file = directory_.Path() / "output.raw";
        {
            test::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
            test::ScopedEnvironment path("SDL_DISKAUDIOFILE", file.string());
            test::ScopedEnvironment delay("SDL_DISKAUDIODELAY", pace == Pace::RealTime ? "11" : "0");
            mixedBeforeOpen = Synthesizer::MixedFrames();
            AudioDevice device;
            test::WaitForTheOutput(device);
            call();
        }
        const test::Bytes bytes = test::ReadFile(file);
        Output output;
        output.Samples.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < output.Samples.size(); ++i) {
            output.Samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        }
        std::filesystem::remove(file);
        return output;
    }

    static void PlayToTheEnd(MediaPlayer& player, double limitSeconds)
    {
        player.Play();
        test::WaitWhilePlaying(player, limitSeconds);
    }

    // Opens "symphony.mid", plays it and waits until the output holds some of it.
    static void PlayTheMainTrack(MediaPlayer& player)
    {
        player.Open();
        player.Play();
        WaitForFrame(FrameNow() + HearingFrames);
    }

    test::ScratchDirectory directory_;
};

TEST_F(DiskOutputTest, ShotIsHeardWithinAFewMilliseconds)
{
    test::WriteFile("bomb2.wav", test::ToneWave(0.25));
    std::int64_t calledAtMs = 0;
    const Output output = Render(
        [&calledAtMs] {
            SDL_Delay(200);
            calledAtMs = OutputMs();
            PlayEffect("bomb2.wav", true);
        },
        Pace::RealTime);
    const double heardAtMs = 1000.0 * static_cast<double>(output.FirstFrameAbove(Audible)) / FramesPerSecond;
    std::cout << "shot starts " << heardAtMs - static_cast<double>(calledAtMs) << " ms after the call, "
              << "within the mixed output\n";
    EXPECT_LT(heardAtMs - static_cast<double>(calledAtMs), 100.0);
    EXPECT_NEAR(output.SoundingSeconds(Audible), 0.25, 0.05);
}

TEST_F(DiskOutputTest, MissingEffectSoundsTheDefaultSound)
{
    const Output output = Render([] { PlayEffect("missing.wav", true); }, Pace::AsFastAsPossible);
    EXPECT_GT(output.Peak(), 5000);
    EXPECT_GT(output.SoundingSeconds(Audible), 0.1);
}

TEST_F(DiskOutputTest, TrackIsHeardAndEndsAtItsLength)
{
    test::WriteFile("symphony.mid", test::OneNoteMidi(1500));
    std::int64_t endedAtMs = 0;
    const Output output = Render(
        [&endedAtMs] {
            MediaPlayer player;
            player.Open();
            const std::int64_t startedAtMs = OutputMs();
            PlayToTheEnd(player, 30);
            endedAtMs = OutputMs() - startedAtMs;
            EXPECT_EQ(player.Mode(), MPModes::Stopped);
        },
        Pace::RealTime);  // as fast as possible, a busy machine's late look would see seconds more
    EXPECT_GT(output.Peak(), FaintlyAudible);
    EXPECT_GE(endedAtMs, 1500);
    EXPECT_LT(endedAtMs, 2500);  // the file's end, not the synthesizer playing out its notes
}

// Notes that follow each other closely, as in the game's tracks: a stop ends the
// notes that sound at once, and play goes on with the notes that come next.
TEST_F(DiskOutputTest, StoppedTrackFallsSilentAndSoundsAgainOnPlay)
{
    test::WriteFile("symphony.mid", test::RepeatedNotesMidi(20000));
    std::size_t stoppedFrom = 0;
    std::size_t stoppedTo = 0;
    const Output output = Render(
        [&] {
            MediaPlayer player;
            PlayTheMainTrack(player);
            player.Stop();
            stoppedFrom = FrameNow();
            WaitForFrame(stoppedFrom + HearingFrames);
            stoppedTo = FrameNow();
            player.Play();
            WaitForFrame(stoppedTo + HearingFrames);
        },
        Pace::RealTime);
    ASSERT_GE(output.Frames(), stoppedTo + 2 * BufferFrames);
    EXPECT_GT(output.Frames(0, stoppedFrom).Peak(), FaintlyAudible);
    EXPECT_EQ(output.Frames(stoppedFrom + BufferFrames, stoppedTo).Peak(), 0);
    EXPECT_GT(output.Frames(stoppedTo + BufferFrames, output.Frames()).Peak(), FaintlyAudible);
}

// The music plays on its own and goes on under every effect, waited for or not.
TEST_F(DiskOutputTest, MusicGoesOnUnderAnEffect)
{
    test::WriteFile("symphony.mid", test::OneNoteMidi(20000));
    test::WriteFile("gas.wav", test::ToneWave(1.0, 0.0));  // silent, so that all one hears is the music
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "waited for" : "not waited for");
        std::size_t effectFrom = 0;
        std::size_t effectTo = 0;
        std::size_t playerEndsAt = 0;  // the output goes on, silent, until the device closes
        const Output output = Render(
            [&] {
                MediaPlayer player;
                PlayTheMainTrack(player);
                effectFrom = FrameNow();
                PlayEffect("gas.wav", wait);
                if (!wait) WaitForFrame(effectFrom + FramesPerSecond);
                effectTo = FrameNow();
                WaitForFrame(effectTo + FramesPerSecond / 3);
                playerEndsAt = FrameNow();
            },
            Pace::RealTime);
        ASSERT_GE(output.Frames(), playerEndsAt);
        ASSERT_GE(playerEndsAt, effectTo + 2 * BufferFrames);
        EXPECT_GT(output.LeastSlicePeak(effectFrom + BufferFrames, effectTo + BufferFrames), FaintlyAudible);
        EXPECT_GT(output.LeastSlicePeak(effectTo + BufferFrames, playerEndsAt), FaintlyAudible);
    }
}

// Every way the game starts a track again starts it from its beginning: its
// opening note sounds again, long before the rest after it could have run out.
struct Restart {
    const char* Name;
    std::uint32_t RestMs;  // of the track, after its opening note
    bool ToItsEnd;         // the track has come to rest at its end first
    std::function<void(MediaPlayer&)> StartAgain;
};

const Restart Restarts[] = {
    {"switched to while it plays, as by help twice", 6000, false, [](MediaPlayer& p) { SwitchMusic(p, "t2.mid"); }},
    {"looped at its end", 1200, true, [](MediaPlayer& p) { LoopMusic(p); }},
};

TEST_F(DiskOutputTest, TrackStartedAgainSoundsFromItsBeginning)
{
    constexpr std::size_t NoteFrames = FramesPerSecond * 3 / 10;
    constexpr std::size_t AfterFrames = FramesPerSecond * 2;  // time enough to open the track anew
    for (const Restart& restart : Restarts) {
        SCOPED_TRACE(restart.Name);
        test::WriteFile("t2.mid", test::OneNoteMidi(300, restart.RestMs));
        std::size_t againAt = 0;
        const Output output = Render(
            [&] {
                MediaPlayer player;
                StartMusic(player, "t2.mid");
                if (restart.ToItsEnd) {
                    PlayToTheEnd(player, 10);
                } else {
                    WaitForFrame(FrameNow() + FramesPerSecond);  // well into its rest
                }
                againAt = FrameNow();
                restart.StartAgain(player);
                WaitForFrame(againAt + AfterFrames);
            },
            Pace::RealTime);
        ASSERT_GE(output.Frames(), againAt + AfterFrames);
        EXPECT_LT(output.Frames(againAt - NoteFrames, againAt).Peak(), FaintlyAudible) << "the note has not died away";
        EXPECT_GT(output.Frames(againAt, againAt + AfterFrames).Peak(), FaintlyAudible);
    }
}

// The nine files the game ships, with the length each should sound for.
struct ShippedFile {
    const char* Name;
    double MinSeconds;
    double MaxSeconds;
};

constexpr ShippedFile ShippedEffects[] = {
    {"bomb.wav", 0.5, 3.0}, {"bomb2.wav", 0.05, 0.5},  {"poison.wav", 0.5, 3.0},
    {"gas.wav", 0.2, 2.0},  {"victory.wav", 1.0, 5.0},
};

constexpr ShippedFile ShippedTracks[] = {
    {"symphony.mid", 30, 240},
    {"t2.mid", 20, 240},
    {"mash.mid", 15, 240},
    {"lambada.mid", 15, 240},
};

bool CopyShipped(const char* name)
{
    const std::filesystem::path source = std::filesystem::path(ORBIDAN_SOUNDS_DIR) / name;
    std::error_code error;
    std::filesystem::copy_file(source, name, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

TEST_F(DiskOutputTest, EachShippedEffectIsAudibleForASensibleLength)
{
    for (const ShippedFile& effect : ShippedEffects) {
        SCOPED_TRACE(effect.Name);
        ASSERT_TRUE(CopyShipped(effect.Name)) << "not generated";
        const Output output = Render([&effect] { PlayEffect(effect.Name, true); }, Pace::AsFastAsPossible);
        std::cout << effect.Name << ": sounds " << output.SoundingSeconds(FaintlyAudible) << " s, peak "
                  << output.Peak() << "\n";
        EXPECT_GT(output.Peak(), Audible);
        EXPECT_GE(output.SoundingSeconds(FaintlyAudible), effect.MinSeconds);
        EXPECT_LE(output.SoundingSeconds(FaintlyAudible), effect.MaxSeconds);
    }
}

TEST_F(DiskOutputTest, EachShippedTrackOpensAndIsAudibleForItsLength)
{
    for (const ShippedFile& track : ShippedTracks) {
        SCOPED_TRACE(track.Name);
        ASSERT_TRUE(CopyShipped(track.Name)) << "not generated";
        std::int64_t lengthMs = 0;
        std::int64_t playedMs = 0;
        const Output output = Render(
            [&] {
                MediaPlayer player;
                player.FileName = track.Name;
                player.Open();
                lengthMs = player.Length();
                const std::int64_t startedAtMs = OutputMs();
                PlayToTheEnd(player, 120);
                playedMs = OutputMs() - startedAtMs;
            },
            Pace::AsFastAsPossible);
        std::cout << track.Name << ": " << lengthMs << " ms, peak " << output.Peak() << "\n";
        EXPECT_GE(lengthMs, track.MinSeconds * 1000);
        EXPECT_LE(lengthMs, track.MaxSeconds * 1000);
        EXPECT_GE(playedMs, lengthMs);
        EXPECT_GT(output.Peak(), Audible);
        EXPECT_GT(output.SoundingSeconds(FaintlyAudible), 0.8 * static_cast<double>(lengthMs) / 1000);
    }
}

TEST_F(DiskOutputTest, ShippedMusicAndEffectsTogetherDoNotClip)
{
    ASSERT_TRUE(CopyShipped("symphony.mid") && CopyShipped("bomb.wav") && CopyShipped("bomb2.wav"));
    const Output output = Render(
        [] {
            MediaPlayer player;
            player.Open();
            player.Play();
            while (player.Mode() == MPModes::Playing) {
                PlayEffect("bomb.wav", true);
                PlayEffect("bomb2.wav", true);
            }
        },
        Pace::AsFastAsPossible);
    EXPECT_LT(output.Peak(), 32767);
}

}  // namespace
}  // namespace orbidan::sound
