#pragma once

class QWidget;

namespace orbidan::ui {

// The farewell message on closing the game: "Zdraví vás Dravolin !", one "OK",
// no icon, the application's title as caption, centred on the screen. It is
// the main window's own box, kept in front of it (a Wayland compositor, which
// places windows itself, centres it there). Modal; returns when it is
// dismissed by "OK", Enter, Escape (Qt lets Escape press the only button of a
// box) or the box's close box. Timers go on meanwhile.
void ShowFarewellBox(QWidget& mainWindow);

}  // namespace orbidan::ui
