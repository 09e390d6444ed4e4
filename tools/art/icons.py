"""The window icon, the program icon and the gun-sight cursor."""

import math

from canvas import Canvas, ring, rim
from palette import BLACK, GREY, RED, SILVER, TRANSPARENT

CURSOR_HOTSPOT = (15, 14)


def window_icon():
    """A grey ring about four pixels thick, studded with small red marks."""
    icon = Canvas(32, 32, TRANSPARENT)
    band = ring(15.5, 15.5, 16.0, 11.4)
    edge = rim(band)
    for x, y in band:
        icon.set(x, y, BLACK if (x, y) in edge else _ring_shade(x - 15.5, y - 15.5))
    for mark in range(8):
        angle = math.radians(mark * 45 + 22.5)
        left = int(round(15.5 + 13.7 * math.cos(angle) - 1))
        top = int(round(15.5 + 13.7 * math.sin(angle) - 1))
        icon.fill_rect(left, top, 2, 2, RED)
    return icon


def _ring_shade(dx, dy):
    """Silver where the band faces the light from the upper left."""
    facing = (-dx - dy) / (math.hypot(dx, dy) * math.sqrt(2))
    return SILVER if facing > 0.55 else GREY


# The emblem's strokes: a small ring above a tall inverted V.
_EMBLEM_RING = ((15.5, 6.5), 3.6)
_EMBLEM_V = ((15.5, 12.0), ((4.0, 28.5), (27.0, 28.5)))

# Colour by distance from the middle of a stroke: a hot core fading to
# deep blue, then the grey edging.
_GLOW = (
    (0.55, (224, 240, 255)),
    (1.05, (120, 180, 255)),
    (1.55, (40, 110, 255)),
    (2.05, (0, 48, 220)),
    (2.75, (128, 128, 136)),
)


def main_icon():
    icon = Canvas(32, 32, TRANSPARENT)
    for y in range(32):
        for x in range(32):
            icon.set(x, y, _glow(_emblem_distance(x, y)))
    return icon


def _emblem_distance(x, y):
    (cx, cy), radius = _EMBLEM_RING
    (ax, ay), feet = _EMBLEM_V
    to_ring = abs(math.hypot(x - cx, y - cy) - radius)
    to_legs = min(_segment_distance(x, y, ax, ay, fx, fy) for fx, fy in feet)
    return min(to_ring, to_legs)


def _segment_distance(x, y, x0, y0, x1, y1):
    length2 = (x1 - x0) ** 2 + (y1 - y0) ** 2
    t = max(0.0, min(1.0, ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / length2))
    return math.hypot(x - x0 - t * (x1 - x0), y - y0 - t * (y1 - y0))


def _glow(distance):
    for reach, colour in _GLOW:
        if distance < reach:
            return colour
    return TRANSPARENT


_BAR_GREEN = ((0, 255, 0), (0, 176, 0), (0, 96, 0))

# Width of a sight bar by distance from the hotspot, from the tip outwards.
_BAR_WIDTHS = (1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5)
_BAR_START = 4


def cursor():
    """The gun sight: four tapered green bars and a small red plus."""
    sight = Canvas(32, 32, TRANSPARENT)
    hx, hy = CURSOR_HOTSPOT
    for step, width in enumerate(_BAR_WIDTHS):
        distance = _BAR_START + step
        for across in range(-(width // 2), width // 2 + 1):
            colour = _bar_colour(across, width)
            sight.set(hx + across, hy - distance, colour)
            sight.set(hx + across, hy + distance, colour)
            sight.set(hx - distance, hy + across, colour)
            sight.set(hx + distance, hy + across, colour)
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        sight.set(hx + dx, hy + dy, RED)
    return sight


def _bar_colour(across, width):
    """Bright along the middle of a bar, darker towards its rims."""
    if across == 0:
        return _BAR_GREEN[0]
    if abs(across) == width // 2:
        return _BAR_GREEN[2]
    return _BAR_GREEN[1]
