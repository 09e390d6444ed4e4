/*
 * Closes the help and mission-end dialogs both through their button and through the window system,
 * and checks which steps reach the recording view and in what order. The fixture's view and state
 * are held by reference in each dialog's close steps, so what a test changes while a dialog is
 * open counts when it closes. Most tests show a dialog, close it and compare the log taken from
 * the view. Others make the track change fail, end the event loop with the dialogs open, or check
 * activation and the cursor. Both ways of closing are expected to give the same log.
 */
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "BoxAnswerer.h"
#include "CursorTable.h"
#include "DialogTesting.h"
#include "WindowSystem.h"

namespace orbidan::ui {
namespace {

using Log = std::vector<std::string>;

// The steps that do not depend on the mission. "enable Timer1" is left out because it follows only
// when the mission is running, and the help test appends it for those situations.
const Log HelpSteps{"effect wait bomb.wav", "cursor 1", "music symphony.mid"};
const Log EndSteps{"cursor 1", "music symphony.mid"};

// The player's ways of closing: the dialog's own button, or the window
// system's close request (close box, system menu, Alt+F4).
enum class Way { Button, WindowSystem };

// Both ways must end in the same close steps. The button is looked up by name, which works for all
// three dialogs because each names its closing button Button1.
void CloseBy(Way way, QWidget& dialog)
{
    if (way == Way::Button) dialog.findChild<QPushButton*>("Button1")->click();
    else test::CloseFromWindowSystem(dialog);
}

// Serves both the failure messages and the generated test names, so it must return letters, digits
// or underscores without spaces.
const char* WayName(Way way) { return way == Way::Button ? "Button" : "WindowSystem"; }
void PrintTo(Way way, std::ostream* out) { *out << WayName(way); }

// A game situation at the help command and what the player does while help is open.
struct Situation {
    const char* Name;
    // Running and MissionActive are copied into the state before the dialog is made; they describe
    // the mission at the help command, not at the close.
    std::uint8_t Running;
    std::uint8_t MissionActive;
    // Runs after the dialog is shown and before it is closed, so it can change what the close
    // finds.
    std::function<void(test::RecordingView&, orbidan::MissionState&)> WhileOpen;
    // The expected Timer1 after the close, and also the expected Running flag, since the two must
    // agree.
    bool TickRunsAfter;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.Name; }

// Changes the flag and the timer together, as a running mission has both. The close decides from
// the flag as it is then, not as it was when help opened.
void Resume(test::RecordingView& view, orbidan::MissionState& state)
{
    state.Running = 1;
    view.EnableTimer(orbidan::Timer::Timer1);
}

void Pause(test::RecordingView& view, orbidan::MissionState& state)
{
    state.Running = 0;
    view.DisableTimer(orbidan::Timer::Timer1);
}

void Nothing(test::RecordingView&, orbidan::MissionState&) {}

// The last two rows tell the flag at opening from the flag at closing: PausedWhileOpen opens with
// Running 1, Pause sets it to 0, and the close must then leave Timer1 off.
const Situation Situations[] = {
    {"BeforeAnyMission", 0, 0, Nothing, false}, {"RunningMission", 1, 1, Nothing, true},
    {"PausedMission", 0, 1, Nothing, false},    {"ResumedWhileOpen", 0, 1, Resume, true},
    {"PausedWhileOpen", 1, 1, Pause, false},
};

class HelpClose : public DialogTest, public testing::WithParamInterface<std::tuple<Situation, Way>> {};

TEST_P(HelpClose, RunsTheStepsAndLetsTheTickRunOnlyForARunningMission)
{
    const auto& [situation, way] = GetParam();
    state.Running = situation.Running;
    state.MissionActive = situation.MissionActive;
    // The close steps keep references to view and state, so both must outlive the dialog; as
    // fixture members they do.
    TForm2 help(HelpCloseSteps(view, state));
    view.DisableTimer(orbidan::Timer::Timer1);  // the help command stops the tick
    ShowActive(help);
    situation.WhileOpen(view, state);
    // Throws away what was logged before the close, such as the timer being disabled above and
    // again by Pause, so that the later comparison sees the close alone.
    view.Take();

    CloseBy(way, help);

    Log expected = HelpSteps;
    // For RunningMission the log has four entries, the last being "enable Timer1"; for
    // PausedMission it ends with the track.
    if (situation.TickRunsAfter) expected.push_back("enable Timer1");
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(view.Timer1, situation.TickRunsAfter);
    EXPECT_FALSE(view.Timer2);
    EXPECT_EQ(state.Running, situation.TickRunsAfter ? 1 : 0);
    EXPECT_FALSE(help.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Situations, HelpClose,
                         testing::Combine(testing::ValuesIn(Situations),
                                          testing::Values(Way::Button, Way::WindowSystem)),
                         [](const testing::TestParamInfo<std::tuple<Situation, Way>>& tested) {
                             // Joins the two parameters into a unique name, for example
                             // PausedWhileOpenButton. GoogleTest rejects duplicate names and names
                             // with spaces.
                             return std::string(std::get<0>(tested.param).Name) + WayName(std::get<1>(tested.param));
                         });

// The mission-end dialogs, failure and success.
std::unique_ptr<FixedDialog> MakeEnd(bool failure, orbidan::GameView& view)
{
    // True gives the failure dialog and false the success dialog; the test names below rely on the
    // same meaning.
    if (failure) return std::make_unique<TForm3>(EndCloseSteps(view));
    return std::make_unique<TForm4>(EndCloseSteps(view));
}

class EndClose : public DialogTest, public testing::WithParamInterface<std::tuple<bool, Way>> {};

TEST_P(EndClose, RestoresCursorAndTrackWithoutTouchingTimers)
{
    const auto& [failure, way] = GetParam();
    const auto dialog = MakeEnd(failure, view);
    ShowActive(*dialog);
    // Written straight to the field, not through EnableTimer, so that it adds nothing to the log
    // compared below. It must still be true after the close.
    view.Timer1 = true;  // the player has started a new mission meanwhile

    CloseBy(way, *dialog);

    EXPECT_EQ(view.Take(), EndSteps);
    EXPECT_TRUE(view.Timer1);
    EXPECT_FALSE(view.Timer2);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogTest, BothEndDialogsOpenCloseEachOnItsOwn)
{
    TForm3 failure(EndCloseSteps(view));
    TForm4 success(EndCloseSteps(view));
    ShowActive(failure);
    ShowActive(success);

    // Closing one dialog must neither hide the other nor run its steps. Taking the log between the
    // two closes keeps their steps apart.
    test::CloseFromWindowSystem(failure);
    EXPECT_FALSE(failure.isVisible());
    EXPECT_TRUE(success.isVisible());
    EXPECT_EQ(view.Take(), EndSteps);

    success.findChild<QPushButton*>("Button1")->click();
    EXPECT_FALSE(success.isVisible());
    EXPECT_EQ(view.Take(), EndSteps);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EndClose,
                         testing::Combine(testing::Bool(), testing::Values(Way::Button, Way::WindowSystem)),
                         [](const testing::TestParamInfo<std::tuple<bool, Way>>& tested) {
                             return std::string(std::get<0>(tested.param) ? "Failure" : "Success") +
                                    WayName(std::get<1>(tested.param));
                         });

// A failing track change, for each dialog: which one, and its steps up to the track.
struct Failing {
    const char* Name;
    // A factory rather than a ready dialog: the table is built before main, when no QApplication
    // exists yet, and the dialog needs the view and state of the test at hand.
    std::function<std::unique_ptr<FixedDialog>(test::RecordingView&, const orbidan::MissionState&)> Make;
    // Includes the track change itself, which is logged even when it fails.
    Log Steps;
};

void PrintTo(const Failing& failing, std::ostream* out) { *out << failing.Name; }

const Failing FailingDialogs[] = {
    {"Help",
     [](test::RecordingView& v, const orbidan::MissionState& s) {
         return std::make_unique<TForm2>(HelpCloseSteps(v, s));
     },
     HelpSteps},
    {"Failure",
     [](test::RecordingView& v, const orbidan::MissionState&) { return std::make_unique<TForm3>(EndCloseSteps(v)); },
     EndSteps},
    {"Success",
     [](test::RecordingView& v, const orbidan::MissionState&) { return std::make_unique<TForm4>(EndCloseSteps(v)); },
     EndSteps},
};

class FailingTrack : public DialogTest, public testing::WithParamInterface<std::tuple<Failing, Way>> {};

TEST_P(FailingTrack, ShowsTheErrorAndKeepsTheDialogOpenUntilALaterCloseSucceeds)
{
    const auto& [failing, way] = GetParam();
    // With the mission running, a help close that went on past the failed track would enable
    // Timer1. The checks on the log and on Timer1 below would then notice it.
    state.Running = 1;
    const auto dialog = failing.Make(view, state);
    ShowActive(*dialog);
    view.FailMusic = true;
    {
        // Must exist before the close, which brings up the error box, and is read before the block
        // ends. The second close runs without it, as no error is expected there.
        test::BoxAnswerer answerer;
        CloseBy(way, *dialog);
        EXPECT_EQ(answerer.Texts(), QStringList{"No MCI device open."});
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(view.Take(), failing.Steps);
    // The cursor step comes before the track, and a failed close does not take it back.
    EXPECT_EQ(view.Cursor, orbidan::GunSightCursor);
    EXPECT_FALSE(view.Timer1);

    view.FailMusic = false;
    CloseBy(way, *dialog);
    EXPECT_FALSE(dialog->isVisible());
    const Log again = view.Take();
    // Compares just the leading steps, because the help dialog now also logs "enable Timer1": four
    // entries against the three in Steps. The end dialogs log exactly their two.
    EXPECT_TRUE(std::equal(failing.Steps.begin(), failing.Steps.end(), again.begin()));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FailingTrack,
                         testing::Combine(testing::ValuesIn(FailingDialogs),
                                          testing::Values(Way::Button, Way::WindowSystem)),
                         [](const testing::TestParamInfo<std::tuple<Failing, Way>>& tested) {
                             return std::string(std::get<0>(tested.param).Name) + WayName(std::get<1>(tested.param));
                         });

// The program's end while the dialogs are open: the main window closes and the
// event loop ends, with no close steps.
TEST_F(DialogTest, EndingTheProgramRunsNoCloseSteps)
{
    QWidget mainWindow;
    mainWindow.show();
    TForm2 help(HelpCloseSteps(view, state));
    TForm3 failure(EndCloseSteps(view));
    TForm4 success(EndCloseSteps(view));
    help.Show();
    failure.Show();
    success.Show();

    constexpr int StillRunning = 1;
    // A zero timer fires once the loop is running, so the close reaches the main window inside
    // exec and not before it.
    QTimer::singleShot(0, &mainWindow, [&] { test::CloseFromWindowSystem(mainWindow); });
    // Ends the loop with 1 after ten seconds, so that a loop kept alive by the open dialogs fails
    // the test instead of hanging it.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(StillRunning); });
    EXPECT_EQ(QApplication::exec(), 0);
    // Closes the dialogs still open after the loop as well; the log must stay empty for that close
    // too.
    QApplication::closeAllWindows();
    EXPECT_TRUE(view.Log.empty());
}

TEST_F(DialogTest, ShowingRunsNoModalLoopAndBringsAnOpenDialogToTheFront)
{
    QWidget mainWindow;
    mainWindow.show();
    TForm2 help(HelpCloseSteps(view, state));
    help.Show();
    // Show has already returned here, and no window blocks the others.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));

    // Takes the activation away from help first, so that the second Show has something to bring
    // back.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    help.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
}

TEST_F(DialogTest, ClientAreasShowTheProgramWideCursor)
{
    auto& cursors = CursorTable::Instance();
    // A cross differs from the default arrow, so the shape tells whether the selection arrived.
    // The dialogs are made before Select, which shows that a change reaches existing ones.
    cursors.Register(orbidan::GunSightCursor, QCursor(Qt::CrossCursor));
    TForm2 help(HelpCloseSteps(view, state));
    TForm3 failure(EndCloseSteps(view));
    TForm4 success(EndCloseSteps(view));

    cursors.Select(orbidan::GunSightCursor);
    // The casts give the list elements one common type; without them the loop's initializer list
    // could not be deduced.
    for (const QWidget* dialog :
         {static_cast<QWidget*>(&help), static_cast<QWidget*>(&failure), static_cast<QWidget*>(&success)})
        EXPECT_EQ(dialog->cursor().shape(), Qt::CrossCursor);
    cursors.Select(orbidan::DefaultCursor);
    EXPECT_EQ(help.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace orbidan::ui
