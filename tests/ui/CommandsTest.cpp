// The menu commands in every situation of the main window, the help
// dialog's close that ends the help situations, and where their changes fall
// beside the effects they wait for.
#include <QElapsedTimer>
#include <QEvent>
#include <chrono>
#include <filesystem>
#include <functional>

#include "BoxAnswerer.h"
#include "CursorTable.h"
#include "FileBytes.h"
#include "ProgramTest.h"
#include "SoundBytes.h"
#include "TestNames.h"
#include "WindowSystem.h"

using orbidan::test::BoxAnswerer;
using orbidan::test::CloseFromWindowSystem;
using orbidan::ui::ProgramWindows;
using orbidan::ui::TForm1;

namespace {

// What the commands see and change.
struct Situation {
    int MissionActive;
    // Kept apart from Timer1 because the two can differ: opening help over a running mission stops
    // the tick and leaves this at 1.
    int Running;
    bool Timer1;
    const char* PauseCaption;
    bool Banner;
    bool HelpOpen;
    // Index in the CursorTable: 1 is the gun sight, 0 the arrow.
    int Cursor;
};

// The values follow the member order of Situation: mission, running, tick, caption, banner, help,
// cursor.
const Situation Before{0, 0, false, "Pauza", false, false, 1};
const Situation Running{1, 1, true, "Pauza", false, false, 1};
const Situation Paused{1, 0, false, "Pokračovat", true, false, 1};
// Help stops the tick without pausing the mission, so Running is 1 here and 0 in HelpPaused.
// Closing help turns the tick on again from this situation and leaves it off from the paused one.
const Situation HelpRunning{1, 1, false, "Pauza", false, true, 0};
const Situation HelpPaused{1, 0, false, "Pokračovat", true, true, 0};
const Situation HelpBefore{0, 0, false, "Pauza", false, true, 0};
// A start out of a pause sets the mission and the tick going but leaves the pause's caption and
// banner in place. The next Pause command then acts as a resume and ends in Running.
const Situation RunningUnderOldPause{1, 1, true, "Pokračovat", true, false, 1};
// Resuming under the open help dialog turns the tick on while the dialog and the arrow stay.
const Situation HelpOverRunning{1, 1, true, "Pauza", false, true, 0};

using Step = std::function<void(ProgramWindows&)>;

// The steps are initialized in the order of their definition and copied into the tables below, so
// a step has to stand above any table that uses it. They receive the windows as an argument
// because the tables are built before a test has any.
const Step Start = [](ProgramWindows& w) { w.Form1.Novhra1->trigger(); };
const Step Pause = [](ProgramWindows& w) { w.Form1.Pause1->trigger(); };
const Step Help = [](ProgramWindows& w) { w.Form1.Help1->trigger(); };
const Step CloseHelp = [](ProgramWindows& w) { CloseFromWindowSystem(w.Form2); };
// Closes Form3 as part of the loss, so that the command under test does not start with that dialog
// still open.
const Step Lose = [](ProgramWindows& w) {
    LoseMission(w.Form1);
    CloseFromWindowSystem(w.Form3);
};

// One row of the table: the Arrange steps run in order, each from what the step before it left,
// then Command runs once and the outcome is compared with Expected. An empty Arrange means the
// program as the fixture hands it over.
struct CommandCase {
    const char* Name;
    std::vector<Step> Arrange;
    Step Command;
    Situation Expected;
};

// The rows pair start, pause and help with the situations reached so far, and close help from
// those in which it is open. A lost mission has its own expectations written in place, and they
// equal Before and HelpBefore: losing leaves no trace that these members can show.
const CommandCase CommandCases[] = {
    {"start before the first mission", {}, Start, Running},
    {"pause before the first mission", {}, Pause, Before},
    {"help before the first mission", {}, Help, HelpBefore},
    {"start while running", {Start}, Start, Running},
    {"pause while running", {Start}, Pause, Paused},
    {"help while running", {Start}, Help, HelpRunning},
    {"resume while paused", {Start, Pause}, Pause, Running},
    {"start while paused", {Start, Pause}, Start, RunningUnderOldPause},
    {"help while paused", {Start, Pause}, Help, HelpPaused},
    {"command after start while paused", {Start, Pause, Start}, Pause, Running},
    {"pause while help is open", {Start, Help}, Pause, HelpPaused},
    {"resume while help is open", {Start, Pause, Help}, Pause, HelpOverRunning},
    {"help while help is open", {Start, Help}, Help, HelpRunning},
    {"close help over a running mission", {Start, Help}, CloseHelp, Running},
    {"close help over a paused mission", {Start, Pause, Help}, CloseHelp, Paused},
    {"close help before the first mission", {Help}, CloseHelp, Before},
    {"pause after a lost mission", {Start, Lose}, Pause, {0, 0, false, "Pauza", false, false, 1}},
    {"start after a lost mission", {Start, Lose}, Start, Running},
    {"help after a lost mission", {Start, Lose}, Help, {0, 0, false, "Pauza", false, true, 0}},
    {"close help after a lost mission", {Start, Lose, Help}, CloseHelp, {0, 0, false, "Pauza", false, false, 1}},
};

class CommandTest : public ProgramTest, public ::testing::WithParamInterface<CommandCase> {};

// Compares member by member with EXPECT, so one wrong part does not hide the others.
void ExpectSituation(ProgramWindows& windows, const Situation& expected)
{
    const TForm1& form = windows.Form1;
    EXPECT_EQ(form.Mission().MissionActive, expected.MissionActive);
    EXPECT_EQ(form.Mission().Running, expected.Running);
    EXPECT_EQ(form.Timer1.Enabled(), expected.Timer1);
    // The captions are UTF-8 literals, and "Pokračovat" holds a letter outside ASCII, so the
    // conversion is spelled out.
    EXPECT_EQ(form.Pause1->text(), QString::fromUtf8(expected.PauseCaption));
    // Qt reports a child as visible only while its parents are visible too, so a true Banner also
    // needs the main window on screen.
    EXPECT_EQ(form.Label3->isVisible(), expected.Banner);
    EXPECT_EQ(windows.Form2.isVisible(), expected.HelpOpen);
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), expected.Cursor);
}

}  // namespace

TEST_P(CommandTest, LeadsToTheSituationOfTheTable)
{
    // Has to exist before the first step: a modal box raised by a step would otherwise wait for a
    // click that never comes.
    BoxAnswerer answerer;
    for (const auto& step : GetParam().Arrange) step(*windows);
    GetParam().Command(*windows);
    ExpectSituation(*windows, GetParam().Expected);
    // No row of the table may raise a box, neither in its arranging steps nor in its command.
    EXPECT_TRUE(answerer.Boxes().empty());
}

// The last argument makes the test names, which googletest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(MainWindow, CommandTest, ::testing::ValuesIn(CommandCases),
                         orbidan::test::NameOfCase<CommandCase>);

namespace {

// The moment at which an element first receives an event of one type, on a
// clock that the caller starts.
class FirstEvent : public QObject {
public:
    // Keeps a reference to the clock, which must therefore outlive this object. Events sent before
    // the construction are not seen, and Qt drops the filter when this object is destroyed.
    FirstEvent(QObject* watched, QEvent::Type type, const QElapsedTimer& clock) : type_(type), clock_(clock)
    {
        watched->installEventFilter(this);
    }

    qint64 At() const { return at_; }  // ms on the clock; -1 before the event

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The test on at_ keeps the first event; a later one of the same type does not move the
        // time.
        if (event->type() == type_ && at_ < 0) at_ = clock_.elapsed();
        // Returning false lets the event go on to the watched element, which behaves as if nobody
        // were listening.
        return false;
    }

private:
    QEvent::Type type_;
    const QElapsedTimer& clock_;
    // Negative because 0 ms is a possible reading of the clock.
    qint64 at_ = -1;
};

// A waited-for effect holds the program, so what a command changes after it
// changes no sooner than most of the sound's length after the command began,
// and what it changes before it changes at least that long before the command
// returns.
constexpr std::chrono::milliseconds LongEffect{1500};
// Two thirds of the 1500 ms tone, leaving 500 ms of slack.
constexpr qint64 MostOfLongEffect = 1000;  // the silent output runs a little fast

enum class Comes { BeforeTheEffect, AfterTheEffect };

// One change of one command, placed before or after one sound. Watched is a function because the
// element is looked up after the arranging steps; which brick counts as taken, for instance, is
// settled by the lost mission.
struct EffectOrderCase {
    const char* Name;
    std::vector<Step> Arrange;
    const char* Effect;
    Step Command;
    std::function<QObject*(ProgramWindows&)> Watched;
    QEvent::Type Change;
    Comes When;
};

// Found by googletest through the type's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const EffectOrderCase& c, std::ostream* out) { *out << c.Name; }

// The lowest-numbered hidden brick, which a new start has to show again. It is null while all 40
// stand, and FirstEvent cannot watch null, so the case must lose a mission first.
QObject* FirstTakenBrick(ProgramWindows& w)
{
    for (int brick = 0; brick < 40; ++brick) {
        if (!w.Form1.Image[brick]->isVisible()) return w.Form1.Image[brick];
    }
    return nullptr;
}

// An action and not a widget: Qt sends ActionChanged to the action itself when its text changes.
QObject* PauseCommand(ProgramWindows& w) { return w.Form1.Pause1; }
QObject* Banner(ProgramWindows& w) { return w.Form1.Label3; }
QObject* Field(ProgramWindows& w) { return w.Form1.Face; }
QObject* HelpDialog(ProgramWindows& w) { return &w.Form2; }

// A case watches one element for one event type, so pause and resume appear twice each, for the
// caption and for the banner. Help is split the same way: its cursor changes before the sound and
// its dialog comes after it.
const EffectOrderCase EffectOrderCases[] = {
    {"start shows the taken bricks after bomb",
     {Start, Lose},
     "bomb.wav",
     Start,
     FirstTakenBrick,
     QEvent::Show,
     Comes::AfterTheEffect},
    {"pause changes its caption after gas",
     {Start},
     "gas.wav",
     Pause,
     PauseCommand,
     QEvent::ActionChanged,
     Comes::AfterTheEffect},
    {"pause shows the banner after gas", {Start}, "gas.wav", Pause, Banner, QEvent::Show, Comes::AfterTheEffect},
    {"resume changes its caption after gas",
     {Start, Pause},
     "gas.wav",
     Pause,
     PauseCommand,
     QEvent::ActionChanged,
     Comes::AfterTheEffect},
    {"resume hides the banner after gas",
     {Start, Pause},
     "gas.wav",
     Pause,
     Banner,
     QEvent::Hide,
     Comes::AfterTheEffect},
    {"help selects the arrow before poison",
     {Start},
     "poison.wav",
     Help,
     Field,
     QEvent::CursorChange,
     Comes::BeforeTheEffect},
    {"help shows its dialog after poison",
     {Start},
     "poison.wav",
     Help,
     HelpDialog,
     QEvent::Show,
     Comes::AfterTheEffect},
    {"closing help hides it after bomb",
     {Start, Help},
     "bomb.wav",
     CloseHelp,
     HelpDialog,
     QEvent::Hide,
     Comes::AfterTheEffect},
    {"closing help brings the gun sight after bomb",
     {Start, Help},
     "bomb.wav",
     CloseHelp,
     Field,
     QEvent::CursorChange,
     Comes::AfterTheEffect},
};

class EffectOrderTest : public ProgramTest, public ::testing::WithParamInterface<EffectOrderCase> {};

}  // namespace

TEST_P(EffectOrderTest, ChangeComesOnItsSideOfTheSound)
{
    const EffectOrderCase& c = GetParam();
    BoxAnswerer answerer;
    for (const auto& step : c.Arrange) step(*windows);
    // Written after the arranging steps so that these do not play the long tone themselves.
    // Resume, for example, is arranged by a pause that plays the same gas.wav and would take 1.5 s
    // longer.
    orbidan::test::WriteFile(PathOf(c.Effect),
                             orbidan::test::ToneWave(std::chrono::duration<double>(LongEffect).count()));
    QElapsedTimer clock;
    clock.start();
    // Installed after the arranging, since a Show or Hide from those steps would otherwise count
    // as the first event.
    const FirstEvent change(c.Watched(*windows), c.Change, clock);

    c.Command(*windows);
    const qint64 done = clock.elapsed();

    // Stops here because -1 would pass the check for a change before the effect: done - (-1) is
    // larger than done.
    ASSERT_GE(change.At(), 0) << "the command did not make the change";
    if (c.When == Comes::AfterTheEffect)
        EXPECT_GE(change.At(), MostOfLongEffect) << "changed " << change.At() << " ms after the command began";
    else
        EXPECT_GE(done - change.At(), MostOfLongEffect)
            << "changed " << done - change.At() << " ms before the command returned";
    EXPECT_TRUE(answerer.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EffectOrderTest, ::testing::ValuesIn(EffectOrderCases),
                         orbidan::test::NameOfCase<EffectOrderCase>);

TEST_F(ProgramTest, StartResetsTheFieldAndKeepsTheTrack)
{
    form->Novhra1->trigger();
    // From here on ticks come from the direct calls below, so their number does not depend on
    // elapsed time.
    form->Timer1.Disable();
    for (int tick = 0; tick < 100; ++tick) form->Timer1Timer();
    // Without a lost brick the checks after the second start would pass with nothing reset.
    ASSERT_GT(form->Mission().LostBricks, 0);
    form->Novhra1->trigger();
    for (int brick = 0; brick < 40; ++brick) EXPECT_TRUE(form->Image[brick]->isVisible()) << brick;
    for (int image = 44; image <= 47; ++image) EXPECT_FALSE(form->Image[image]->isVisible()) << image;
    EXPECT_EQ(form->Mission().Score, 0);
    EXPECT_EQ(form->Mission().FreeA, 1);
    EXPECT_EQ(form->Mission().FreeB, 1);
    EXPECT_EQ(form->MediaPlayer1.FileName, "symphony.mid");
}

// A waited-for effect holds the command: it cannot return before the sound has ended.
TEST_F(ProgramTest, PauseOutsideAMissionMakesNoSound)
{
    orbidan::test::WriteFile(PathOf("gas.wav"), orbidan::test::ToneWave(3.0));
    QElapsedTimer clock;
    clock.start();
    form->Pause1->trigger();
    // Returning within the tone's 3 s shows that the command did not wait for it.
    EXPECT_LT(clock.elapsed(), 3000);
    // The counter-check: the same command inside a mission does wait, so the tone and the clock
    // are able to reveal a sound.
    form->Novhra1->trigger();
    clock.restart();
    form->Pause1->trigger();
    EXPECT_GE(clock.elapsed(), 2500);  // the silent output runs a little fast
}

TEST_F(ProgramTest, HelpSwitchesToTheHelpTrack)
{
    form->Help1->trigger();
    EXPECT_EQ(form->MediaPlayer1.FileName, "t2.mid");
    EXPECT_EQ(form->MediaPlayer1.Mode(), orbidan::sound::MPModes::Playing);
}

// Help's steps in order: the arrow and no tick, the sound heard to its end,
// then the track, which fails here, so the dialog that would come last stays hidden.
TEST_F(ProgramTest, HelpTakesItsStepsInOrder)
{
    orbidan::test::WriteFile(PathOf("poison.wav"), orbidan::test::ToneWave(0.6));
    // Takes away the track so that opening it fails. The assertion makes sure the file was there
    // before.
    ASSERT_TRUE(std::filesystem::remove(PathOf("t2.mid")));
    form->Novhra1->trigger();
    QElapsedTimer clock;
    clock.start();
    qint64 boxAfter = -1;
    // The callback runs while the box is up, so boxAfter is the time at which the error appeared;
    // it stays -1 if no box comes.
    BoxAnswerer answerer([&] { boxAfter = clock.elapsed(); });
    form->Help1->trigger();

    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_GE(boxAfter, 500);  // the mixer is done with a sound a buffer before the ear
    EXPECT_EQ(answerer.Boxes().front().Icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.Boxes().front().Cursor, Qt::ArrowCursor);
    EXPECT_FALSE(answerer.Boxes().front().OtherVisibleWindows.contains(QStringLiteral("Form2")));
    EXPECT_FALSE(windows->Form2.isVisible());
    EXPECT_FALSE(form->Timer1.Enabled());
    // The failure undoes none of the earlier steps: the mission still counts as running, with the
    // tick off and the arrow selected.
    EXPECT_EQ(form->Mission().Running, 1);
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 0);
}

TEST_F(ProgramTest, PauseAndResumeThenRestartTheTickAfterAFailedHelp)
{
    ASSERT_TRUE(std::filesystem::remove(PathOf("t2.mid")));
    BoxAnswerer answerer;
    form->Novhra1->trigger();
    form->Help1->trigger();
    ASSERT_FALSE(form->Timer1.Enabled());
    // The first command pauses, since the failed help left Running at 1; the second resumes, and
    // that turns the tick on.
    form->Pause1->trigger();
    form->Pause1->trigger();
    EXPECT_TRUE(form->Timer1.Enabled());
    // The one box is from the failed help; pause and resume add none.
    EXPECT_EQ(answerer.Boxes().size(), 1u);
}
