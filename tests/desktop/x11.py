"""What the X server shows: top-level windows with their titles, frames and
stacking, the pointer's cursor image, screenshots; and input through xdotool."""

import ctypes
import re
import subprocess
from dataclasses import dataclass

from servers import command_output

INPUT_TIMEOUT = 30


@dataclass(frozen=True)
class Frame:
    """A top-level window's place: the outer frame's corner and the client area."""
    outer_left: int
    outer_top: int
    client_left: int
    client_top: int
    client_width: int
    client_height: int


@dataclass(frozen=True)
class CursorImage:
    width: int
    height: int
    hot_x: int
    hot_y: int
    pixels: tuple  # ARGB, row by row

    def pixel(self, x, y):
        argb = self.pixels[y * self.width + x]
        return (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF


class Screen:
    def __init__(self, env):
        self.env = env

    def _run(self, *argv):
        return command_output(list(argv), self.env)

    # Windows.

    def windows_of(self, pid):
        return [int(w) for w in self._run("xdotool", "search", "--all", "--pid", str(pid)).split()]

    def title(self, window):
        """_NET_WM_NAME, read as bytes so that the Czech letters arrive whole."""
        output = self._run("xprop", "-id", str(window), "-notype", "-f", "_NET_WM_NAME", "8x", "_NET_WM_NAME")
        if "=" not in output:
            return None
        return bytes(int(b, 16) for b in re.findall(r"0x[0-9a-f]+", output)).decode("utf-8", "replace")

    def viewable(self, window):
        return "Map State: IsViewable" in self._run("xwininfo", "-id", str(window))

    def shown_window(self, pid, title):
        """The viewable top-level window of the program with exactly this title, or None."""
        for window in self.windows_of(pid):
            if self.title(window) == title and self.viewable(window):
                return window
        return None

    def frame(self, window):
        """The place from xwininfo (client area) and _NET_FRAME_EXTENTS (the
        window manager's frame around it); None until the manager has set both."""
        info = self._run("xwininfo", "-id", str(window))
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                            self._run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS"))
        if not info or not extents:
            return None

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        left, _right, top, _bottom = map(int, extents.groups())
        x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
        return Frame(x - left, y - top, x, y, field("Width"), field("Height"))

    def states(self, window):
        """The window's _NET_WM_STATE atoms, without their prefix: FULLSCREEN, ABOVE..."""
        return set(re.findall(r"_NET_WM_STATE_([A-Z_]+)", self._run("xprop", "-id", str(window), "_NET_WM_STATE")))

    def ask_state(self, window, action, *states):
        """Asks the window manager, as a pager or its own menu would, to add or
        remove states (wmctrl's names: fullscreen, maximized_vert, above...)."""
        subprocess.run(["wmctrl", "-i", "-r", hex(window), "-b", ",".join([action, *states])],
                       env=self.env, check=True, timeout=INPUT_TIMEOUT)

    def size(self):
        info = self._run("xwininfo", "-root")
        return (int(re.search(r"Width:\s+(\d+)", info).group(1)), int(re.search(r"Height:\s+(\d+)", info).group(1)))

    def transient_for(self, window):
        """The window that WM_TRANSIENT_FOR names, or None."""
        found = re.search(r"window id # (0x[0-9a-f]+)", self._run("xprop", "-id", str(window), "WM_TRANSIENT_FOR"))
        return int(found.group(1), 16) if found else None

    def active_window(self):
        found = re.search(r"window id # (0x[0-9a-f]+)", self._run("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        return int(found.group(1), 16) if found else None

    def stacking(self):
        """Managed windows from the bottom to the top."""
        ids = re.findall(r"0x[0-9a-f]+", self._run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))
        return [int(i, 16) for i in ids]

    def topmost_of(self, windows):
        order = self.stacking()
        stacked = [w for w in windows if w in order]
        return max(stacked, key=order.index) if stacked else None

    # Input.

    def _xdotool(self, *argv):
        subprocess.run(["xdotool", *argv], env=self.env, check=True, timeout=INPUT_TIMEOUT)

    def click(self, x, y, button=1):
        self._xdotool("mousemove", str(x), str(y), "click", str(button))

    def double_click(self, x, y):
        self._xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")

    def move_pointer(self, x, y):
        self._xdotool("mousemove", str(x), str(y))

    def nudge_pointer(self):
        """One pixel to the right and back, as relative motions."""
        self._xdotool("mousemove_relative", "--", "1", "0")
        self._xdotool("mousemove_relative", "--", "-1", "0")

    def activate(self, window):
        self._xdotool("windowactivate", "--sync", str(window))

    def key(self, *keys):
        self._xdotool("key", *keys)

    # Pictures.

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def grab(self, left, top, width, height):
        """The screen's pixels in a rectangle."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                              "-depth", "8", "rgb:-"], env=self.env, check=True,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        return Picture(width, height, raw)

    def window_picture(self, window, width, height):
        """A window's own pixels, as the X server holds them, whatever the
        screen shows of it."""
        raw = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"], env=self.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        return Picture(width, height, raw)

    def cursor_image(self):
        return read_cursor_image(self.env["DISPLAY"])


class Picture:
    """Pixels as (r, g, b), row by row."""

    def __init__(self, width, height, raw):
        self.width, self.height, self.raw = width, height, raw

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.raw[at:at + 3])

    def count(self, predicate, left=0, top=0, width=None, height=None):
        width = self.width - left if width is None else width
        height = self.height - top if height is None else height
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if predicate(self.pixel(x, y)))


class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def read_cursor_image(display_name):
    """The cursor image that the X server shows at the pointer (XFixes)."""
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open X display {display_name}")
    try:
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            raise RuntimeError("the X server gave no cursor image")
        c = image.contents
        pixels = tuple(c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height))
        result = CursorImage(c.width, c.height, c.xhot, c.yhot, pixels)
        xlib.XFree(image)
        return result
    finally:
        xlib.XCloseDisplay(display)
