// The program's start: its windows, the state it opens with, and the start
// that fails for want of the main track.
#include <QTest>
#include <filesystem>

#include "ApplicationTitle.h"
#include "BoxAnswerer.h"
#include "CursorTable.h"
#include "MediaPlayer.h"
#include "ProgramTest.h"

using orbidan::sound::MPModes;
using orbidan::test::BoxAnswerer;

TEST(ApplicationTitleTest, ProgramFileNameWithTheRestInLowerCase)
{
    // Only the last suffix is cut, so "OrbiDan.v1.1" keeps ".v1". A lower-case first letter stays
    // as it is, and a name of one letter has no rest to change.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/libexec/orbidan/orbidan", "orbidan"},
        {"/games/ORBIDAN.EXE", "Orbidan"},
        {"/games/oRBIDAN", "orbidan"},
        {"/games/OrbiDan.v1.1", "Orbidan.v1"},
        {"relative/X", "X"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(orbidan::ui::ApplicationTitle(QString::fromLatin1(path)), QString::fromLatin1(title)) << path;
    }
}

TEST_F(ProgramTest, OpensWithTheWholeWallTheMainTrackAndNothingMoving)
{
    for (int brick = 0; brick < 40; ++brick) EXPECT_TRUE(form->Image[brick]->isVisible()) << brick;
    // 44 and 45 are the raiders, and 46 is the blast that takes the place of 44.
    for (int image = 44; image <= 47; ++image) EXPECT_FALSE(form->Image[image]->isVisible()) << image;
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Skóre: 000"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Cihly: 40"));
    EXPECT_FALSE(form->Label3->isVisible());
    EXPECT_EQ(form->Pause1->text(), QStringLiteral("Pauza"));
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 1);
    EXPECT_EQ(form->Face->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(form->MediaPlayer1.IsOpen());
    EXPECT_EQ(form->MediaPlayer1.FileName, "symphony.mid");
    EXPECT_EQ(form->MediaPlayer1.Mode(), MPModes::Playing);

    // Runs the event loop for a while, so that a timer left enabled would get to tick and change
    // the state checked below.
    QTest::qWait(200);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_FALSE(form->Timer2.Enabled());
    const auto& state = form->Mission();
    EXPECT_EQ(state.CaptureDelay, 35);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Running, 0);
    EXPECT_EQ(state.MissionActive, 0);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Skóre: 000"));
    for (int image = 44; image <= 47; ++image) EXPECT_FALSE(form->Image[image]->isVisible()) << image;
}

TEST_F(ProgramTest, DialogsAreCreatedHidden)
{
    EXPECT_FALSE(windows->Form2.isVisible());
    EXPECT_FALSE(windows->Form3.isVisible());
    EXPECT_FALSE(windows->Form4.isVisible());
}

// Uses the bare play folder, as RunProgram is to build any windows itself.
TEST_F(PlayFolderTest, WithoutTheMainTrackTheProgramEndsWithCode1BeforeAnyWindow)
{
    // remove returns false for a file that was not there, so this also proves that the folder held
    // the track.
    ASSERT_TRUE(std::filesystem::remove(PathOf("symphony.mid")));
    // Has to exist before RunProgram is called, because the box opens and must be answered before
    // that call returns.
    BoxAnswerer answerer;
    EXPECT_EQ(orbidan::ui::RunProgram(), 1);

    // An assertion and not an expectation, since front() on an empty list is undefined.
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const auto& box = answerer.Boxes().front();
    EXPECT_EQ(box.Caption, QApplication::applicationName());
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    // The middle of the message is left open: only its fixed start and its closing full stop are
    // checked.
    EXPECT_TRUE(box.Text.startsWith(
        QStringLiteral("Exception EMCIDeviceError in module %1: ").arg(QApplication::applicationName())))
        << box.Text.toStdString();
    EXPECT_TRUE(box.Text.endsWith(QLatin1Char('.')));
    EXPECT_TRUE(box.OtherVisibleWindows.isEmpty()) << box.OtherVisibleWindows.join(u' ').toStdString();
}

// RunProgram calls painted, which notes that the main window is visible and closes it. The close
// has to end the loop with code 0, with the farewell as the only box.
TEST_F(PlayFolderTest, TheLoopShowsTheMainWindowSaysWhenItIsPaintedAndEndsWithCode0AfterTheFarewell)
{
    bool mainWindowShown = false;
    QObject guard;
    // If the loop does not end by itself, it is left after 30 s with code 99, and the test fails
    // instead of hanging. The timer is bound to guard, so it is dropped when the test returns and
    // cannot end the loop of a later test.
    QTimer::singleShot(30000, &guard, [] { QCoreApplication::exit(99); });
    // The windows belong to RunProgram and are out of the test's reach, so the main one is looked
    // up by object name among the top-level widgets.
    const auto painted = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Form1") && window->isVisible()) {
                mainWindowShown = true;
                window->close();
            }
        }
    };
    BoxAnswerer answerer;
    EXPECT_EQ(orbidan::ui::RunProgram(painted), 0);
    // Tells a window that never appeared from a loop that ended with the wrong code.
    EXPECT_TRUE(mainWindowShown) << "waited 30 s for the main window to be shown and painted";
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes().front().Text, QStringLiteral("Zdraví vás Dravolin !"));
}
