#pragma once

#include <functional>

#include "FailureDialog.h"
#include "HelpDialog.h"
#include "MainWindow.h"
#include "SuccessDialog.h"

namespace orbidan::ui {

// The program's four windows, created hidden in this order; building Form1
// opens the main track and may throw. Form1 shows the dialogs once they exist,
// and each dialog's close runs the game's close steps on Form1. The dialogs
// are Form1's own windows, kept in front of it, so that every window manager
// and compositor shows them over it (and a compositor that places windows
// itself centres them there).
struct ProgramWindows {
    ProgramWindows();

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
};

// Sets the application's title and icon from the program file.
void InitApplication();

// The program's entry, once the application object exists: the windows, then
// the event loop with the main window shown, until the main window closes;
// painted() runs once the main window's first paint has been handled.
// When the main track cannot be opened at start, the run time's error box
// shows and the result is 1 before any window is shown.
int RunProgram(const std::function<void()>& painted = {});

}  // namespace orbidan::ui
