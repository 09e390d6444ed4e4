#pragma once

namespace orbidan::ui {

// The farewell message on closing the game: "Zdraví vás Dravolin !", one "OK",
// no icon, the application's title as caption, centred on the screen. Modal;
// returns when it is dismissed. Timers go on meanwhile.
void ShowFarewellBox();

}  // namespace orbidan::ui
