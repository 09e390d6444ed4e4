#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

namespace orbidan::ui {

// A dialog window of fixed size whose title bar has the close box only. It is a
// top-level window of the same rank as the main window, created once, shown
// without a modal loop and only hidden when closed.
//
// The player's closes (a button of the dialog, the close box, the system menu,
// Alt+F4) take one path: the close steps, the game's, run by FormClose inside
// the error boundary, then hiding; a failing step keeps the dialog open. A
// close from code, which only the program's end sends, hides without the
// close steps.
class FixedDialog : public QWidget {
public:
    // Shows the dialog, or brings the open one to the front, with the keyboard focus.
    void Show();

protected:
    FixedDialog(std::function<void()> closeSteps, QWidget* parent);

    // Once the layout is built: fixes the client size and places the window's
    // outer top-left corner on the screen.
    void Settle(QPoint outerTopLeft);

    void CloseByPlayer();
    void FormClose();

    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closeSteps_;
};

}  // namespace orbidan::ui
