#pragma once

#include <string>
#include <vector>

namespace orbidan::ui {
struct ProgramWindows;
}

namespace orbidan::soak {

// What holds after every event of the game, whatever came before; each broken
// rule as a sentence. Right after a tick the two labels also show exactly the
// score and the bricks left.
std::vector<std::string> BrokenInvariants(const ui::ProgramWindows& windows, bool afterTick);

}  // namespace orbidan::soak
