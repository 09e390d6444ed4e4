/*
 * Builds and shows the program's windows in a play folder, and plays whole missions on the main
 * one by calling its timer handlers directly. Both mission loops run until MissionActive is no
 * longer 1.
 */
#include "ProgramFixture.h"

#include <QTest>

#include "WindowInput.h"

void ProgramTest::SetUp()
{
    PlayFolderTest::SetUp();
    orbidan::ui::InitApplication();
    windows = std::make_unique<orbidan::ui::ProgramWindows>();
    form = &windows->Form1;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
}

void ProgramTest::TearDown()
{
    // Form1 goes with the other windows, so form dangles from here on.
    windows.reset();
    PlayFolderTest::TearDown();
}

void LoseMission(orbidan::ui::TForm1& form)
{
    form.Timer1.Disable();
    while (form.Mission().MissionActive == 1) form.Timer1Timer();
}

void WinMission(orbidan::ui::TForm1& form)
{
    form.Timer1.Disable();
    while (form.Mission().MissionActive == 1) {
        form.Timer1Timer();
        for (auto* raider : {form.Image[44], form.Image[45]}) {
            if (raider->isVisible()) PressAtClient(form, raider->geometry().center());
        }
        form.Timer2Timer();
    }
}
