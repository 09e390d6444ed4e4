#pragma once

#include <cstdint>

namespace orbidan {

// What the rules show on a label or the pause command: which text, and the
// number it carries. The window turns it into words in the player's language
// ("Skóre: 007" in the original Czech), so the rules never hold a word.
enum class TextId {
    Score,       // the score, three digits at least: "Skóre: 007"
    BricksLeft,  // the bricks still standing, two digits: "Cihly: 05"
    Banner,      // the pause banner: "DRU!"
    Pause,       // the pause command while the player has not paused: "Pauza"
    Resume,      // the same command while paused: "Pokračovat"
};

struct Caption {
    TextId Text;
    std::int32_t Number = 0;  // the score or the bricks left; 0 for the others

    bool operator==(const Caption&) const = default;
};

}  // namespace orbidan
