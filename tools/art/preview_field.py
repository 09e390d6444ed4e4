#!/usr/bin/env python3
"""Composes a mock of the 480 x 304 playing field from the drawn pictures and
writes it as a PPM file, to judge the artwork together at its real places."""

import sys

from canvas import Canvas
from draw_art import drawn_pictures
from palette import AQUA

# Wall cells left empty in the mock: the raider stands above them.
_TAKEN = {(3, 0), (3, 1)}

# Picture and its top-left corner on the field, drawn in this order.
_SCENE = (
    ('ground', (0, 224)),
    ('pyramid', (16, 8)),
    ('pyramid2', (184, 8)),
    ('craft', (430, 0)),
    ('raider', (144, 138)),
    ('blast', (240, 80)),
)


def field():
    pictures = drawn_pictures()
    scene = Canvas(480, 304, AQUA)
    for name, (left, top) in _SCENE:
        scene.paste(pictures[name], left, top)
    for column in range(10):
        for level in range(4):
            if (column, level) not in _TAKEN:
                scene.paste(pictures['brick'], 48 * column, 128 + 24 * level)
    return scene


def write_ppm(picture, path):
    with open(path, 'wb') as out:
        out.write(f'P6 {picture.width} {picture.height} 255\n'.encode('ascii'))
        out.write(bytes(value for row in picture.pixels for colour in row for value in colour))


if __name__ == '__main__':
    write_ppm(field(), sys.argv[1] if len(sys.argv) > 1 else 'field.ppm')
