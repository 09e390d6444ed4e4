/*
 * Builds the main window and its dialogs, ties them together and runs the event loop. The dialogs'
 * close steps act on Form1, and Form1 gets functions that show the dialogs.
 */
#include "Program.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <memory>

#include "AppId.h"
#include "ApplicationTitle.h"
#include "Assets.h"
#include "AudioDevice.h"
#include "Commands.h"
#include "FirstPaint.h"
#include "StartupLog.h"
#include "TitleBarButtons.h"
#include "UnhandledErrorBox.h"

namespace orbidan::ui {

// Form1 is declared first: it exists before the dialogs take it as parent, and is destroyed after
// them, so it never deletes these members as its children.
ProgramWindows::ProgramWindows()
    : Form2([this] { TForm2FormClose(Form1.Mission(), Form1); }, &Form1),
      Form3([this] { MissionEndDialogFormClose(Form1); }, &Form1),
      Form4([this] { MissionEndDialogFormClose(Form1); }, &Form1)
{
    Form2.setObjectName(QStringLiteral("Form2"));
    Form3.setObjectName(QStringLiteral("Form3"));
    Form4.setObjectName(QStringLiteral("Form4"));
    // The functions keep this object's address, so it has to stay where it was built.
    Form1.SetDialogs({[this] { Form2.Show(); }, [this] { Form3.Show(); }, [this] { Form4.Show(); }});
}

void InitApplication()
{
    UseAssets();
    QApplication::setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
    QApplication::setDesktopFileName(QString::fromLatin1(AppId));  // ties the window to its menu entry
    StandInForPortalButtons();
}

int RunProgram(const std::function<void()>& painted)
{
    InitApplication();
    MarkStartup("resources and icons");
    // Declared before the windows, so it outlives them on every return.
    sound::AudioDevice audio;
    MarkStartup("audio device");
    std::unique_ptr<ProgramWindows> windows;
    try {
        windows = std::make_unique<ProgramWindows>();
        MarkStartup("dialogs");
    } catch (const std::exception& error) {
        ShowUnhandledErrorBox(error);
        return 1;
    }
    MarkFirstPaint(windows->Form1.centralWidget());
    if (painted) {
        // The zero timer puts painted() off until control is back in the event loop, after the
        // paint.
        OnFirstPaint(windows->Form1.centralWidget(), [painted] { QTimer::singleShot(0, painted); });
    }
    windows->Form1.show();
    MarkStartup("show");
    return QApplication::exec();
}

}  // namespace orbidan::ui
