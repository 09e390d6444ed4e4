#pragma once

#include <functional>

class QString;

namespace orbidan::ui {

// Runs one event handler. An exception ends the handler at the step that threw
// and is shown in the standard error box; nothing crosses Qt's event dispatch.
// Returns true when the handler ran to its end.
bool RunHandler(const std::function<void()>& handler);

// The standard error box: stop icon, one "OK", the application's title as
// caption, the message with a full stop appended. Modal.
void ShowErrorBox(const QString& message);

}  // namespace orbidan::ui
