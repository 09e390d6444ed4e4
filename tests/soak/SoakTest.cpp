// A long run of random events on the real windows, the real timers' handlers
// and real sound on SDL's silent driver, checking after every event what the
// rules always keep true.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "AudioTest.h"
#include "BoxAnswerer.h"
#include "GameSoundFiles.h"
#include "HeldTimerEvents.h"
#include "Invariants.h"
#include "MainWindow.h"
#include "Program.h"
#include "RandomPlayer.h"
#include "SoakSettings.h"

namespace orbidan::soak {
namespace {

// Waited-for effects last a millisecond, so that thousands of events take
// seconds; tracks end often, so that the tick restarts them.
constexpr std::chrono::milliseconds EffectLength{1};
constexpr std::chrono::milliseconds TrackLength{300};

const QString Farewell = QStringLiteral("Zdraví vás Dravolin !");

std::string Sentences(const std::vector<std::string>& rules)
{
    std::ostringstream text;
    for (const std::string& rule : rules) {
        text << "\n  - " << rule;
    }
    return text.str();
}

// The program's windows, built and shown as its entry does.
std::unique_ptr<ui::ProgramWindows> StartProgram()
{
    auto windows = std::make_unique<ui::ProgramWindows>();
    windows->Form1.show();
    return windows;
}

struct Tally {
    std::array<long, static_cast<std::size_t>(Act::Count)> Acts{};
    long Runs = 1;
    long Losses = 0;
    long Victories = 0;

    void Count(Act act, bool missionEnded)
    {
        ++Acts[static_cast<std::size_t>(act)];
        Losses += missionEnded && act == Act::Tick ? 1 : 0;
        Victories += missionEnded && act == Act::BlastEnd ? 1 : 0;
        Runs += act == Act::CloseGame ? 1 : 0;
    }

    // Every act done at least once, and missions both lost and won.
    void ExpectEverythingDone() const
    {
        for (std::size_t act = 0; act < Acts.size(); ++act) {
            EXPECT_GT(Acts[act], 0) << NameOf(static_cast<Act>(act));
        }
        EXPECT_GT(Losses, 0);
        EXPECT_GT(Victories, 0);
    }

    void Print(std::ostream& out) const
    {
        out << "[ SOAK     ] " << Runs << " program runs, " << Losses << " missions lost, " << Victories << " won\n";
        for (std::size_t act = 0; act < Acts.size(); ++act) {
            out << "[ SOAK     ]   " << NameOf(static_cast<Act>(act)) << ": " << Acts[act] << "\n";
        }
    }
};

class SoakTest : public test::AudioTest {
protected:
    void SetUp() override
    {
        test::WriteGameSounds(directory_.Path(), EffectLength, TrackLength);
        ui::InitApplication();
    }
};

TEST_F(SoakTest, RandomEventsKeepTheGameInStatesItsRulesCanReach)
{
    const SoakSettings settings = ReadSoakSettings();
    std::cout << "[ SOAK     ] seed " << settings.Seed << ", " << settings.Events
              << " events (replay or lengthen with ORBIDAN_SOAK_SEED and ORBIDAN_SOAK_EVENTS)\n";
    RecordProperty("seed", std::to_string(settings.Seed));
    RecordProperty("events", std::to_string(settings.Events));

    // The game's two timers, whose events the soak gives itself.
    const HeldTimerEvents clock({ui::TForm1::Timer1Period, ui::TForm1::Timer2Period});
    test::BoxAnswerer answerer;
    RandomPlayer player(settings.Seed);
    Tally tally;
    std::size_t farewells = 0;
    auto windows = StartProgram();
    for (long event = 1; event <= settings.Events; ++event) {
        const std::string replay = "event " + std::to_string(event) +
                                   "; replay with ORBIDAN_SOAK_SEED=" + std::to_string(settings.Seed) +
                                   " ORBIDAN_SOAK_EVENTS=" + std::to_string(event);
        const bool wasActive = windows->Form1.Mission().MissionActive == 1;
        const Act act = player.Play(*windows);
        const std::string what = std::string(NameOf(act)) + " " + player.LastDetail() + ", " + replay;
        tally.Count(act, wasActive && windows->Form1.Mission().MissionActive == 0);
        if (act == Act::CloseGame) {
            ASSERT_EQ(player.ExitCode(), 0) << what;
            ASSERT_EQ(answerer.Boxes().size(), ++farewells) << what;
            ASSERT_EQ(answerer.Boxes().back().Text, Farewell) << what;
            ASSERT_FALSE(windows->Form1.isVisible()) << what;
            windows = StartProgram();
        }
        ASSERT_EQ(answerer.Boxes().size(), farewells)
            << "an unexpected box: " << answerer.Boxes().back().Text.toStdString() << "; after " << what;
        const std::vector<std::string> broken = BrokenInvariants(*windows, act == Act::Tick);
        ASSERT_TRUE(broken.empty()) << "after " << what << ", broken:" << Sentences(broken);
    }
    tally.Print(std::cout);
    if (settings == DefaultSoakSettings()) {
        tally.ExpectEverythingDone();
    }
}

}  // namespace
}  // namespace orbidan::soak
