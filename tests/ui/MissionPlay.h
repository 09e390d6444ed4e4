#pragma once

namespace orbidan::ui {
class TForm1;
}

// Whole missions played by hand on the shown main window: the tick and the
// blast timer are driven directly, with Timer1's own events held off.

// Ticks without shooting until the raiders have won.
void LoseMission(orbidan::ui::TForm1& form);

// Ticks and shoots every raider that stands, with real presses on its picture
// (raider A with the left button, B with the right), then ends the blasts,
// until the score reaches `score` or the mission is over.
void ShootUntil(orbidan::ui::TForm1& form, int score);

// Shoots until the mission is won.
void WinMission(orbidan::ui::TForm1& form);
