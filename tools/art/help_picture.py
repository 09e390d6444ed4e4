"""The help picture: the raiders' emblem with three armoured warriors before it."""

import math

from canvas import Canvas, disc, ellipse, line, polygon, rim, ring, thick_line
from palette import (BLACK, BLUE, GREY, MAROON, NAVY, OLIVE, RED, SILVER, WHITE,
                     YELLOW)
from raider import raider_head_rows

SIZE = (100, 100)

# A guard's helmet, left half; b and h are his armour's base and highlight.
_GUARD_HEAD_LEFT = (
    ".......K",
    "......Kh",
    "....KKKh",
    "..KKbhKh",
    ".KbhbbKb",
    "KKbbbbbb",
    ".KKKbbbb",
    ".KrrKKKb",
    ".KryrrKb",
    ".KKmmmKb",
    "..KbbbKb",
    "..wKbbbh",
    "...wKbbh",
    "....KbKb",
    "....KwKw",
    ".....KKK",
)

_EYES = {'K': BLACK, 'r': RED, 'y': YELLOW, 'm': MAROON, 'w': WHITE}


def help_picture():
    picture = Canvas(*SIZE, SILVER)
    _emblem(picture, 50, 35)
    _guard(picture, 19, 46, side=-1)
    _guard(picture, 81, 46, side=1)
    _leader(picture, 50, 37)
    return picture


def _emblem(picture, cx, cy):
    """A thick grey ring with black rims and red marks around a blue disc."""
    picture.fill_mask(disc(cx, cy, 25.5), BLUE)
    picture.fill_mask(ring(cx, cy, 25.5, 23.0) | ring(cx, cy, 15.0, 14.0), NAVY)
    band = ring(cx, cy, 34.0, 25.0)
    edge = rim(band)
    for x, y in band:
        picture.set(x, y, BLACK if (x, y) in edge else GREY)
    for mark in range(12):
        angle = math.radians(mark * 30 + 15)
        picture.fill_mask(disc(cx + 29.5 * math.cos(angle), cy + 29.5 * math.sin(angle), 1.6), RED)


def _guard(picture, cx, top, side):
    """A guard in dark grey armour; side -1 holds his spear to the left."""
    spear_x = cx + side * 15
    shoulder_x, elbow_x = cx + side * 9, cx + side * 11
    _spear(picture, spear_x)
    picture.shape(_torso(cx, top + 15, 8, 10), GREY, BLACK)
    _plate_lines(picture, cx, range(top + 23, 100, 8), 8, BLACK)
    _highlight(picture, cx - 4, top + 17, 99, SILVER)
    upper_arm = thick_line(shoulder_x, top + 20, elbow_x, top + 32, 2.0)
    forearm = thick_line(elbow_x, top + 32, spear_x, top + 27, 2.0)
    picture.shape(upper_arm | forearm, GREY, BLACK)
    for shoulder in (-1, 1):
        _pauldron(picture, cx + shoulder * 8, top + 19, 6.0, 5.0, GREY, SILVER)
    picture.shape(ellipse(spear_x + 0.5, top + 27, 2.6, 2.6), SILVER, BLACK)
    legend = dict(_EYES, b=GREY, h=SILVER)
    picture.draw_map(_GUARD_HEAD_LEFT, legend, left=cx - 8, top=top, mirror=True)


def _spear(picture, x):
    for y in range(12, 100):
        picture.set(x - 1, y, BLACK)
        picture.set(x, y, MAROON)
        picture.set(x + 1, y, MAROON)
        picture.set(x + 2, y, BLACK)
    head = polygon([(x + 0.5, 0.5), (x + 4, 8), (x + 2.5, 14), (x - 1.5, 14), (x - 3, 8)])
    picture.shape(head, SILVER, BLACK)
    for y in range(3, 13):
        picture.set(x, y, WHITE)


def _torso(cx, top, half_shoulders, half_waist):
    return polygon([(cx - half_shoulders, top), (cx + half_shoulders, top),
                    (cx + half_waist, 100.5), (cx - half_waist, 100.5)])


def _plate_lines(picture, cx, rows, half_width, colour):
    """Seams across the armour between its black rims."""
    for y in rows:
        inside = [x for x in range(cx - half_width - 4, cx + half_width + 4)
                  if picture.get(x, y) == BLACK]
        for x in range(min(inside), max(inside)):
            picture.set(x, y, colour)


def _highlight(picture, x, top, bottom, colour):
    """A gleam down the armour, broken where the seams cross it."""
    for y in range(top, bottom + 1):
        if picture.get(x, y) not in (BLACK, OLIVE):
            picture.set(x, y, colour)


def _pauldron(picture, cx, cy, rx, ry, base, light):
    shell = ellipse(cx, cy, rx, ry)
    picture.shape(shell, base, BLACK)
    picture.fill_mask(ellipse(cx - rx * 0.25, cy - ry * 0.4, rx * 0.35, ry * 0.25), light)


def _leader(picture, cx, top):
    """The chief in yellow armour under an olive cloak."""
    collar = polygon([(cx - 21, top + 1), (cx - 12, top + 10), (cx + 12, top + 10), (cx + 21, top + 1),
                      (cx + 16, top + 24), (cx - 16, top + 24)])
    picture.shape(collar, OLIVE, BLACK)
    cloak = polygon([(cx - 22, top + 20), (cx + 22, top + 20), (cx + 31, 100.5), (cx - 31, 100.5)])
    picture.shape(cloak, OLIVE, BLACK)
    for fold in (-24, -17, 17, 24):
        for x, y in line(cx + fold * 0.75, top + 30, cx + fold, 99):
            picture.set(x, y, BLACK)
    picture.shape(_torso(cx, top + 20, 11, 13), YELLOW, BLACK)
    _plate_lines(picture, cx, (top + 36, top + 43, top + 56), 11, OLIVE)
    _highlight(picture, cx - 6, top + 23, top + 48, WHITE)
    picture.fill_rect(cx - 12, top + 49, 24, 3, BLACK)
    picture.fill_rect(cx - 2, top + 49, 4, 3, RED)
    for shoulder in (-1, 1):
        _pauldron(picture, cx + shoulder * 15, top + 26, 8.0, 6.0, YELLOW, WHITE)
    legend = dict(_EYES, g=YELLOW, s=WHITE)
    picture.draw_map(raider_head_rows(), legend, left=cx - 14, top=top, mirror=True)
