#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace orbidan::ui {
class TForm1;
}

// What the player does through the window system.

// Mouse presses on the shown main window, delivered through its native
// window, so that Qt's own dispatch finds the element under the point.
void PressAtWindow(orbidan::ui::TForm1& form, QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
void PressAtClient(orbidan::ui::TForm1& form, QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);

// The close box, the system menu's close and Alt+F4 all reach a window as the
// window system's close request.
void CloseFromWindowSystem(QWidget& window);
