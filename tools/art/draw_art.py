#!/usr/bin/env python3
"""Draws every picture, icon and cursor of the game and writes them as XPM
files into assets/ (or into the folder given as the only argument).

Each picture is checked against its size and colour rules before it is
written; a violation stops the run with an ArtError."""

import os
import sys

from help_picture import help_picture
from icons import CURSOR_HOTSPOT, cursor, main_icon, window_icon
from palette import AQUA, STANDARD_16, TRANSPARENT
from raider import blast, raider
from scenery import BRICK_GREY, brick, craft, ground, pyramid
from xpm import ArtError, check, write

ANY = None

# File, drawing, size, allowed colours, at most this many colours,
# background that must be pure aqua, hotspot.
PICTURES = (
    ('brick', brick, (48, 24), ANY, 2, False, None),
    ('ground', ground, (481, 80), ANY, 256, False, None),
    ('pyramid', lambda: pyramid(0), (80, 40), STANDARD_16, 16, True, None),
    ('pyramid2', lambda: pyramid(1), (80, 40), STANDARD_16, 16, True, None),
    ('craft', craft, (50, 50), STANDARD_16, 16, True, None),
    ('raider', raider, (48, 38), STANDARD_16, 16, True, None),
    ('blast', lambda: blast(0), (48, 48), STANDARD_16, 16, True, None),
    ('blast2', lambda: blast(1), (48, 48), STANDARD_16, 16, True, None),
    ('windowicon', window_icon, (32, 32), STANDARD_16 | {TRANSPARENT}, 17, False, None),
    ('mainicon', main_icon, (32, 32), ANY, 256, False, None),
    ('muska', cursor, (32, 32), ANY, 256, False, CURSOR_HOTSPOT),
    ('help', help_picture, (100, 100), STANDARD_16, 16, False, None),
)


def drawn_pictures():
    """Every picture by file name, drawn and checked."""
    pictures = {}
    for name, draw, size, palette, most, aqua_corner, _ in PICTURES:
        picture = draw()
        check(picture, name, size, palette, most)
        if aqua_corner and picture.get(0, 0) != AQUA:
            raise ArtError(f'{name}: background is not aqua')
        pictures[name] = picture
    _check_brick(pictures['brick'])
    return pictures


def _check_brick(picture):
    corners = ((0, 0), (47, 0), (0, 23), (47, 23))
    if any(picture.get(x, y) != BRICK_GREY for x, y in corners):
        raise ArtError('brick: the corner pixels must be grey')


def main(folder):
    pictures = drawn_pictures()
    hotspots = {name: hotspot for name, *_, hotspot in PICTURES}
    for name, picture in pictures.items():
        write(picture, os.path.join(folder, name + '.xpm'), name, hotspots[name])


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'assets'))
