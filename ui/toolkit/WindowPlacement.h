#pragma once

#include <QPoint>

class QWidget;

namespace orbidan::ui {

// Fixes a top-level window at its size and puts its outer top-left corner, the
// window manager's frame included, at a point of the screen, or as near it as
// keeps the whole window on the screen. Call it once the window's elements are
// built and before it is first shown.
//
// Qt keeps a position as the frame's corner only until the window's geometry
// changes after its native window exists; from then on it takes it for the
// client area's. So the size is settled here first (a window with a layout
// takes the layout's size), and nothing resizes the window when it is shown.
//
// The frame is known only once the window is on the screen: the place is
// kept on the screen with the client area first, and checked again with the
// frame when the window is first shown. Later shows keep where the player
// dragged the window.
void FixInPlace(QWidget& window, QPoint outerTopLeft);

}  // namespace orbidan::ui
