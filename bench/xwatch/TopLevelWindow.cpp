/*
 * Finds another program's window on an X display and reads its pixels back. FindViewable gives the
 * window's id and size, which the sampling functions use to fetch a few lines or the full area,
 * and LooksPainted judges such a sample. The size is the one seen at the time of the search.
 */
#include "TopLevelWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <set>

namespace orbidan::bench {

namespace {

std::string Title(Display* display, Window window)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) return {};
    std::string title(name);
    XFree(name);
    return title;
}

void AppendImage(Display* display, Window window, int x, int y, int width, int height,
                 std::vector<unsigned long>& pixels)
{
    // A failed fetch adds nothing, so a sample can come back shorter than expected or empty.
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    XDestroyImage(image);
}

}  // namespace

std::optional<TopLevelWindow> FindViewable(Display* display, const std::string& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return std::nullopt;
    // Frees the list on each way out of the loop.
    std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        if (attributes.map_state != IsViewable) continue;
        // Only direct children of the root are looked at, and a title that merely begins with the
        // text matches; the first such window wins.
        if (Title(display, children[i]).starts_with(title))
            return TopLevelWindow{children[i], attributes.width, attributes.height};
    }
    return std::nullopt;
}

long OwnerPid(Display* display, Window window)
{
    // True asks only for an atom that already exists; None then means no window can carry the
    // property.
    Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining,
                           &data) != Success ||
        data == nullptr)
        return 0;
    // Xlib hands out 32-bit properties as an array of long, even where long has 64 bits, hence the
    // cast. A window without the property yields no items and so 0.
    long pid = items == 1 ? *reinterpret_cast<long*>(data) : 0;
    XFree(data);
    return pid;
}

std::vector<unsigned long> SampleLines(Display* display, const TopLevelWindow& window)
{
    std::vector<unsigned long> pixels;
    AppendImage(display, window.Id, window.Width / 2, 0, 1, window.Height, pixels);
    // Row 12, or the last row of a lower window. With the middle column, a 480 x 304 window gives
    // 304 + 480 = 784 pixels instead of 145920.
    AppendImage(display, window.Id, 0, std::min(12, window.Height - 1), window.Width, 1, pixels);
    return pixels;
}

std::vector<unsigned long> SampleAll(Display* display, const TopLevelWindow& window)
{
    std::vector<unsigned long> pixels;
    AppendImage(display, window.Id, 0, 0, window.Width, window.Height, pixels);
    return pixels;
}

bool LooksPainted(const std::vector<unsigned long>& pixels)
{
    if (pixels.empty()) return false;
    auto black = std::count(pixels.begin(), pixels.end(), 0UL);
    std::set<unsigned long> colours(pixels.begin(), pixels.end());
    // Black must be less than half and a second colour present: of 784 pixels, 392 black ones fail
    // and 391 pass. A window of one flat colour fails as well.
    return 2 * static_cast<std::size_t>(black) < pixels.size() && colours.size() > 1;
}

}  // namespace orbidan::bench
