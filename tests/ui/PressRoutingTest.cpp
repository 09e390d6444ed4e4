// Where a mouse press on the main window goes, through Qt's own dispatch.
#include <SDL_mixer.h>

#include <QMenuBar>
#include <functional>

#include "FileBytes.h"
#include "MainWindowTest.h"
#include "SoundBytes.h"
#include "TestNames.h"
#include "WindowInput.h"

using orbidan::ui::TForm1;

namespace {

// Arrange runs on the shown window before the press. ClientPoint is relative to the window's Face,
// not to the window with its menu bar.
struct PressCase {
    const char* Name;
    std::function<void(TForm1&)> Arrange;
    QPoint ClientPoint;
    Qt::MouseButton Button;
    bool ShotSound;  // "bomb2.wav" sounds
    int Score;       // after the press
};

void ShowRaiderA(TForm1& form) { form.ShowImage(44); }

// The score tells a hit from a miss, and the sound tells a handled press from a swallowed one. A
// hidden picture takes no press: raider 44 moved to top 130 lies over the point (60, 140), yet the
// shot sounds and scores 0. A shown blast gives neither sound nor score.
const PressCase PressCases[] = {
    {"shown raider A", ShowRaiderA, {70, 110}, Qt::LeftButton, true, 1},
    {"shown raider B", [](TForm1& form) { form.ShowImage(45); }, {160, 100}, Qt::LeftButton, true, 1},
    {"raider with the right button", ShowRaiderA, {70, 110}, Qt::RightButton, true, 1},
    {"raider with the middle button", ShowRaiderA, {70, 110}, Qt::MiddleButton, true, 1},
    {"shown blast", [](TForm1& form) { form.ShowImage(46); }, {20, 100}, Qt::LeftButton, false, 0},
    {"hidden raider over a brick", [](TForm1& form) { form.SetImageTop(44, 130); }, {60, 140}, Qt::LeftButton, true, 0},
    {"hidden blast over the bare face", [](TForm1&) {}, {20, 100}, Qt::LeftButton, true, 0},
    {"taken brick", [](TForm1& form) { form.HideImage(23); }, {160, 185}, Qt::LeftButton, true, 0},
    {"standing brick", [](TForm1&) {}, {160, 185}, Qt::LeftButton, true, 0},
    {"ground", [](TForm1&) {}, {240, 280}, Qt::LeftButton, true, 0},
    {"pyramid", [](TForm1&) {}, {56, 40}, Qt::LeftButton, true, 0},
    {"craft", [](TForm1&) {}, {455, 25}, Qt::LeftButton, true, 0},
    {"score label", [](TForm1&) {}, {310, 15}, Qt::LeftButton, true, 0},
    {"shown banner", [](TForm1& form) { form.Label3->show(); }, {110, 25}, Qt::RightButton, true, 0},
    {"bare face", [](TForm1&) {}, {250, 70}, Qt::LeftButton, true, 0},
};

// MainWindowTest is a plain fixture, so the parameter comes from WithParamInterface rather than
// TestWithParam.
class PressRoutingTest : public MainWindowTest, public ::testing::WithParamInterface<PressCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Has to follow the base SetUp, which fills the folder with short effects and would
        // overwrite this tone.
        orbidan::test::WriteFile(PathOf("bomb2.wav"), orbidan::test::ToneWave(5.0));  // still sounding when looked at
    }

    // Channel -1 asks for the number of all playing channels, so any effect counts as the shot.
    // Music does not, as SDL_mixer plays it outside the channels.
    static bool ShotSounding() { return Mix_Playing(-1) > 0; }
};

}  // namespace

TEST_P(PressRoutingTest, PressReachesTheRightHandler)
{
    const PressCase& press = GetParam();
    press.Arrange(*form);
    // Silences whatever was sounding before, so that a busy channel afterwards can only come from
    // the press.
    Mix_HaltChannel(-1);
    PressAtClient(*form, press.ClientPoint, press.Button);
    EXPECT_EQ(ShotSounding(), press.ShotSound);
    EXPECT_EQ(form->Mission().Score, press.Score);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, PressRoutingTest, ::testing::ValuesIn(PressCases),
                         orbidan::test::NameOfCase<PressCase>);

TEST_F(MainWindowTest, HitRaiderTurnsIntoItsBlastWhichSwallowsTheNextPress)
{
    form->ShowImage(44);
    PressAtClient(*form, {70, 110});
    EXPECT_FALSE(form->Image[44]->isVisible());
    EXPECT_TRUE(form->Image[46]->isVisible());
    EXPECT_EQ(form->Image[46]->pos(), QPoint(48, 80));
    // The same point is now 22 across and 30 down inside the blast at (48, 80). If the press got
    // through to a raider, the score would be 2.
    PressAtClient(*form, {70, 110});
    EXPECT_EQ(form->Mission().Score, 1);
}

TEST_F(MainWindowTest, MenuBarPressRunsNoGameHandler)
{
    Mix_HaltChannel(-1);
    orbidan::test::WriteFile(PathOf("bomb2.wav"), orbidan::test::ToneWave(5.0));
    // Near the right end of the bar, away from the menu titles. The point is mapped to the window,
    // since PressAtClient would measure it from Face.
    const QPoint emptyBarPlace(form->MainMenu1->width() - 5, form->MainMenu1->height() / 2);
    PressAtWindow(*form, form->MainMenu1->mapTo(form.get(), emptyBarPlace));
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(form->Mission().Score, 0);
}
