// The player's commands and the dialogs' closes, against the recording view:
// what each does in each situation of the mission, in the order it does it.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commands.h"
#include "GameFixture.h"
#include "TestNames.h"

using namespace orbidan;
using Ops = std::vector<std::string>;

namespace {

// The flags the commands read and write.
struct Flags {
    std::uint8_t MissionActive;
    std::uint8_t Running;
    std::uint8_t PlayerPaused;
};

// The values are in field order: MissionActive, Running, PlayerPaused. Paused thus means an active
// mission that is not running and that the player stopped.
constexpr Flags Before{0, 0, 0};
constexpr Flags Running{1, 1, 0};
constexpr Flags Paused{1, 0, 1};
constexpr Flags RunningUnderOldPause{1, 1, 1};  // "Začít misi" during a pause
// The pause flag outlives the mission here. The pause command must then do nothing, so
// PlayerPaused alone is not enough for it to resume.
constexpr Flags EndedWhilePaused{0, 0, 1};

using Command = std::function<void(MissionState&, GameView&)>;

// These wrappers give all commands one signature for the tables; those that need no state ignore
// the argument.
const Command Start = [](MissionState& s, GameView& v) { Novhra1Click(s, v); };
const Command Pause = [](MissionState& s, GameView& v) { Pause1Click(s, v); };
const Command Help = [](MissionState&, GameView& v) { Help1Click(v); };
const Command CloseHelp = [](MissionState& s, GameView& v) { TForm2FormClose(s, v); };
const Command CloseEnd = [](MissionState&, GameView& v) { MissionEndDialogFormClose(v); };

// Starting first shows all wall cells, numbered from 0 to WallCells - 1, and then hides 44 to 47.
// The order matters in the log: cells hidden earlier would be shown again by the loop. The timer
// comes last, so no tick runs on a half-built wall.
Ops StartOps()
{
    Ops ops{"effect wait bomb.wav"};
    for (int i = 0; i < WallCells; ++i) ops.push_back("show " + std::to_string(i));
    ops.insert(ops.end(), {"hide 44", "hide 45", "hide 46", "hide 47", "enable Timer1"});
    return ops;
}

const Ops PauseOps{"effect wait gas.wav", "pause caption Pokračovat", "show Label3", "disable Timer1"};
const Ops ResumeOps{"effect wait gas.wav", "pause caption Pauza", "hide Label3", "enable Timer1"};
// The timer stops before the sound and the track change, and the dialog is shown last, so a failed
// track leaves the tick stopped and no dialog.
const Ops HelpOps{"cursor 0", "disable Timer1", "effect wait poison.wav", "music t2.mid", "show Form2"};
const Ops CloseHelpOps{"effect wait bomb.wav", "cursor 1", "music symphony.mid"};
const Ops CloseEndOps{"cursor 1", "music symphony.mid"};

// Takes the list by value, so the shared constant passed in stays as it is and can be used for
// other rows.
Ops Then(Ops ops, const std::string& last)
{
    ops.push_back(last);
    return ops;
}

// One row of the table: the flags before the command, the command, and the log and flags it must
// leave.
struct CommandCase {
    const char* Name;
    Flags Given;
    Command Run;
    Ops Expected;
    Flags After;
};

// The flags lead from row to row. Starting while Paused {1, 0, 1} gives {1, 1, 1}, so the next
// pause command finds PlayerPaused set and resumes: it logs ResumeOps and ends at {1, 1, 0}. Help
// and the closes leave the flags alone, and closing help enables Timer1 just when Running is 1.
const CommandCase CommandCases[] = {
    {"start before the first mission", Before, Start, StartOps(), Running},
    {"start while running", Running, Start, StartOps(), Running},
    {"start while paused keeps the pause", Paused, Start, StartOps(), RunningUnderOldPause},
    {"pause before the first mission", Before, Pause, {}, Before},
    {"pause while running", Running, Pause, PauseOps, Paused},
    {"resume while paused", Paused, Pause, ResumeOps, Running},
    {"command after start while paused resumes", RunningUnderOldPause, Pause, ResumeOps, Running},
    {"pause after a mission ended while paused", EndedWhilePaused, Pause, {}, EndedWhilePaused},
    {"help while running", Running, Help, HelpOps, Running},
    {"help while paused", Paused, Help, HelpOps, Paused},
    {"help before the first mission", Before, Help, HelpOps, Before},
    {"close help over a running mission", Running, CloseHelp, Then(CloseHelpOps, "enable Timer1"), Running},
    {"close help over a paused mission", Paused, CloseHelp, CloseHelpOps, Paused},
    {"close help before the first mission", Before, CloseHelp, CloseHelpOps, Before},
    {"close a mission-end dialog", Before, CloseEnd, CloseEndOps, Before},
    {"close a mission-end dialog during a new mission", Running, CloseEnd, CloseEndOps, Running},
};

class Commands : public GameFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, DoTheirStepsInOrderAndLeaveTheFlagsOfTheTable)
{
    const CommandCase& tested = GetParam();
    // All three flags are set, so a row does not depend on the fixture's starting values.
    State.MissionActive = tested.Given.MissionActive;
    State.Running = tested.Given.Running;
    State.PlayerPaused = tested.Given.PlayerPaused;

    tested.Run(State, View);

    EXPECT_EQ(View.Take(), tested.Expected);
    // The flags are compared even for commands that should not change them, where After equals
    // Given.
    EXPECT_EQ(State.MissionActive, tested.After.MissionActive);
    EXPECT_EQ(State.Running, tested.After.Running);
    EXPECT_EQ(State.PlayerPaused, tested.After.PlayerPaused);
}

INSTANTIATE_TEST_SUITE_P(Table, Commands, ::testing::ValuesIn(CommandCases), test::NameOfCase<CommandCase>);

// A failing track change ends the command at that step.
struct FailingCase {
    const char* Name;
    Flags Given;
    Command Run;
    // Ends with the track change itself, because the view logs the attempt before it fails.
    Ops Expected;
};

// The second row uses a running mission on purpose: a successful close would add "enable Timer1",
// so its absence shows that the failure cut the command short.
const FailingCase FailingCases[] = {
    {"help shows no dialog", Running, Help, {"cursor 0", "disable Timer1", "effect wait poison.wav", "music t2.mid"}},
    {"help's close lets no tick run", Running, CloseHelp, CloseHelpOps},
    {"a mission-end dialog's close", Before, CloseEnd, CloseEndOps},
};

class FailingTrack : public GameFixture, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingTrack, EndsTheCommandAtTheTrack)
{
    const FailingCase& tested = GetParam();
    State.MissionActive = tested.Given.MissionActive;
    State.Running = tested.Given.Running;
    // Set before the command runs; it makes the view's track change throw.
    View.FailMusic = true;

    // The command lets the exception pass to its caller instead of handling it, so showing an
    // error is left to the caller.
    EXPECT_THROW(tested.Run(State, View), std::runtime_error);

    EXPECT_EQ(View.Take(), tested.Expected);
    // Holds for help because it disables the timer before the track, and for the closes because
    // they never get as far as enabling it.
    EXPECT_FALSE(View.Timer1);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingTrack, ::testing::ValuesIn(FailingCases), test::NameOfCase<FailingCase>);

class Creation : public GameFixture {};

// The log tells "start music" from the plain "music" of the other commands. The wall cells belong
// to the half before the track and CaptureDelay to the half after it, as the failing case below
// shows.
TEST_F(Creation, SetsTheGunSightAndStartsTheMainTrackBetweenTheTwoHalves)
{
    FormCreate(State, View);

    EXPECT_EQ(View.Take(), (Ops{"cursor 1", "start music symphony.mid"}));
    for (auto cell : State.Wall) EXPECT_EQ(cell, 1);
    EXPECT_EQ(State.CaptureDelay, 35);
}

TEST_F(Creation, WithAFailingTrackLeavesTheSecondHalfUndone)
{
    // Set to 1 so that a second half that did run could be noticed: it would have to leave this
    // value alone to pass.
    State.MissionActive = 1;
    View.FailMusic = true;

    EXPECT_THROW(FormCreate(State, View), std::runtime_error);

    EXPECT_EQ(View.Take(), (Ops{"cursor 1", "start music symphony.mid"}));
    // The first half is not undone by the failure: the wall is filled, while CaptureDelay stays 0
    // instead of becoming 35.
    for (auto cell : State.Wall) EXPECT_EQ(cell, 1);
    EXPECT_EQ(State.CaptureDelay, 0);
    EXPECT_EQ(State.MissionActive, 1);
}

}  // namespace
