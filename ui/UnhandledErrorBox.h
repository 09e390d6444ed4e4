#pragma once

#include <exception>

namespace orbidan::ui {

// The run time's box for an error that no handler caught: stop icon, one "OK",
// the application's title as caption and the text "Exception <type> in module
// <title>: <message>.". Modal.
void ShowUnhandledErrorBox(const std::exception& error);

}  // namespace orbidan::ui
