/*
 * Plays missions without waiting for real time, calling the tick and blast handlers in a loop for
 * as long as the mission state says it is active.
 */
#include "MissionPlay.h"

#include <limits>

#include "MainWindow.h"
#include "WindowInput.h"

void LoseMission(orbidan::ui::TForm1& form)
{
    form.Timer1.Disable();
    while (form.Mission().MissionActive == 1) form.Timer1Timer();
}

void ShootUntil(orbidan::ui::TForm1& form, int score)
{
    form.Timer1.Disable();
    while (form.Mission().MissionActive == 1 && form.Mission().Score < score) {
        form.Timer1Timer();
        for (const int raider : {44, 45}) {
            const auto* picture = form.Image[static_cast<std::size_t>(raider)];
            if (picture->isVisible()) {
                PressAtClient(form, picture->geometry().center(), raider == 44 ? Qt::LeftButton : Qt::RightButton);
            }
        }
        form.Timer2Timer();
    }
}

// The largest int is out of a mission's reach as a score, so the end of the mission stops the
// loop.
void WinMission(orbidan::ui::TForm1& form) { ShootUntil(form, std::numeric_limits<int>::max()); }
