// The game's windows as the program builds them, with the success dialog shown
// over the main window as the victory sequence shows it. A won mission takes 999
// hits, more than the desktop suite can play, so the suite checks the dialog on
// the real servers through this program.
#include <QApplication>

#include "AudioDevice.h"
#include "Program.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    orbidan::ui::InitApplication();
    orbidan::sound::AudioDevice audio;
    orbidan::ui::ProgramWindows windows;
    windows.Form1.show();
    windows.Form4.Show();
    return QApplication::exec();
}
