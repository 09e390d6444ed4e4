#pragma once

#include <QPoint>
#include <Qt>

namespace orbidan::ui {
class TForm1;
}

// Mouse presses on the shown main window, delivered through its native
// window, so that Qt's own dispatch finds the element under the point.
void PressAtWindow(orbidan::ui::TForm1& form, QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
void PressAtClient(orbidan::ui::TForm1& form, QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);
