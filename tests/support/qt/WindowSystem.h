#pragma once

class QWidget;

namespace orbidan::test {

// The close box, the system menu's close and Alt+F4 all reach a window as the
// window system's close request; this sends that request to the window.
void CloseFromWindowSystem(QWidget& window);

}  // namespace orbidan::test
