#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace orbidan::bench {

// A viewable top-level window of the X display, found by the start of its title
// (the toolkit may add the application's name after it).
struct TopLevelWindow {
    Window Id;
    int Width;
    int Height;
};

std::optional<TopLevelWindow> FindViewable(Display* display, const std::string& title);

// The process that owns the window (_NET_WM_PID), or 0 when it does not say.
long OwnerPid(Display* display, Window window);

// Pixels along the window's middle column and along the middle of its first
// 24 rows (the menu bar), as 0xRRGGBB values.
std::vector<unsigned long> SampleLines(Display* display, const TopLevelWindow& window);

// Everything inside the window, for telling whether its content moves.
std::vector<unsigned long> SampleAll(Display* display, const TopLevelWindow& window);

// True once the window shows drawn content rather than an unpainted fill:
// mostly non-black, and more than one colour.
bool LooksPainted(const std::vector<unsigned long>& pixels);

}  // namespace orbidan::bench
