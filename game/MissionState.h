#pragma once

#include <cstdint>

namespace orbidan {

constexpr int WallColumns = 10;
constexpr int WallLevels = 4;
constexpr int WallCells = WallColumns * WallLevels;

// Everything the game knows about a mission. Score is 32-bit; the other
// counters are 8-bit and wrap from 255 to 0; flags hold 0 or 1. The one
// instance is all zero until a reset runs.
struct MissionState {
    std::uint8_t Wall[WallCells];  // cell (column, level) at WallIndex; 1 = brick stands
    std::int32_t Score;
    std::uint8_t LostBricks;  // taken cells at the last recount
    std::uint8_t ColumnA;     // last drawn column of slot A
    std::uint8_t LevelA;      // level of raider A's last placement
    std::uint8_t ColumnB;
    std::uint8_t LevelB;
    std::uint8_t HitA;  // blast A showing; countdown A frozen
    std::uint8_t HitB;
    std::uint8_t FreeA;  // slot A waits to place a raider
    std::uint8_t FreeB;
    std::uint8_t CaptureDelay;  // countdown at which a raider takes its brick
    std::uint8_t CountdownA;
    std::uint8_t CountdownB;
    std::uint8_t Running;        // the tick is meant to run
    std::uint8_t MissionActive;  // a mission is in progress (paused or not)
    // The player's pause stands: Pause1 reads "Pokračovat" and Label3 shows.
    // Only the pause command turns it over, so "Začít misi" during a pause
    // runs the new mission under it, and a mission that ends keeps it.
    std::uint8_t PlayerPaused;
};

// Wall geometry in pixels of the main window's client area.
constexpr int WallIndex(int column, int level) { return 4 * column + level; }
constexpr int BrickImage(int column, int level) { return 10 * level + column; }
constexpr int BrickLeft(int column) { return 48 * column; }
constexpr int BrickTop(int level) { return 128 + 24 * level; }
constexpr int RaiderLeft(int column) { return 48 * column; }
constexpr int RaiderTop(int level) { return 24 * level + 90; }
constexpr int BlastRise = 10;  // a blast stands this much above its raider

}  // namespace orbidan
