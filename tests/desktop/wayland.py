"""What Weston shows: its top-level windows with their titles and places, from
the scene graph of its debug interface. Weston runs inside the X server, so its
output is a window there: screenshots and xdotool reach the Wayland clients."""

import re
from dataclasses import dataclass

from servers import command_output

COMPOSITOR_WINDOW = "Weston Compositor"


@dataclass(frozen=True)
class TopLevel:
    title: str
    pid: int
    left: int
    top: int
    right: int
    bottom: int


def top_levels(env):
    graph = command_output(["timeout", "10", "weston-debug", "scene-graph"], env)
    found = re.finditer(r"role xdg_toplevel, PID (\d+), .*?top-level window '(.*?)'.*?\n"
                        r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", graph)
    return [TopLevel(m.group(2), int(m.group(1)), *map(int, m.groups()[2:])) for m in found]


def top_level(env, pid, title):
    return next((t for t in top_levels(env) if t.pid == pid and t.title == title), None)


def output_origin(env):
    """Where Weston's output lies on the X screen."""
    window = re.search(rf'(0x[0-9a-f]+) "{COMPOSITOR_WINDOW}', command_output(["xwininfo", "-root", "-tree"], env))
    if not window:
        return None
    info = command_output(["xwininfo", "-id", window.group(1)], env)
    x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
    y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
    return (int(x.group(1)), int(y.group(1))) if x and y and "IsViewable" in info else None
