#pragma once

namespace orbidan::ui {

// Registers the pictures, icons and cursor built into the program, once.
void UseAssets();

}  // namespace orbidan::ui
