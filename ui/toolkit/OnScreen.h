#pragma once

#include <QPoint>
#include <QRect>

namespace orbidan::ui {

// Where a window's outer top-left corner goes so that the whole window, frame
// included, stands on the screen's available area: where it would stand off an
// edge, it moves in just enough, and not at all where it fits. A window larger
// than the area keeps its top-left corner, with the title bar, on it.
QPoint KeepOnScreen(const QRect& outer, const QRect& available);

}  // namespace orbidan::ui
