#pragma once

#include <functional>

class QWidget;

namespace orbidan::ui {

// Calls then() once, when the widget is about to be painted for the first time.
void OnFirstPaint(QWidget* widget, std::function<void()> then);

}  // namespace orbidan::ui
