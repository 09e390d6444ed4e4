#pragma once

namespace orbidan::ui {

// Draws every window of the program a whole number of times larger, on top of
// any QT_SCALE_FACTOR the player set: Qt's own scaling, under which the
// pictures are enlarged pixel for pixel. Runs before the application object
// exists, which reads the factor once; a factor of 1 changes nothing.
void ScaleWindows(int factor);

}  // namespace orbidan::ui
