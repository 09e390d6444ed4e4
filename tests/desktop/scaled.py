"""The field of a scaled main window, read from the screen in device pixels:
at a scale s it stands 480 s x 304 s, every device row showing a row of the
natural field, pixel for pixel, down to the ground's last row, with no seam
(a light or black line) under the ground and no row lost."""

import math

import game

SCALES = (1.25, 1.5, 2)
PICTURE_ROWS = range(game.WallTop, game.FieldHeight)  # the wall and the ground: pictures, never text
SAMPLE_STEP = 3  # every third device column is compared
MATCHING_SHARE = 0.9  # of a row's sampled columns that show the natural pixel


def device_length(length, scale):
    """length x scale, where that is a whole number; None elsewhere."""
    device = length * scale
    return round(device) if abs(device - round(device)) < 1e-6 else None


def near(device, scale, limit):
    """The natural rows (or columns) that a device row may show, whichever way
    the painter rounded its edge."""
    return {min(limit - 1, max(0, math.floor((device + d) / scale))) for d in (-0.5, 0.5)}


def row_shows_natural(natural, picture, y, natural_y, scale):
    columns = range(0, picture.width, SAMPLE_STEP)
    matching = sum(1 for x in columns if picture.pixel(x, y) in
                   {natural.pixel(nx, ny) for nx in near(x, scale, game.FieldWidth) for ny in natural_y})
    return matching >= MATCHING_SHARE * len(columns)


def wrong_rows(natural, picture, scale):
    """The device rows of the wall and the ground, in a picture of the scaled
    field from its top-left corner, that show no row of the natural field;
    a device row missing at the bottom counts as wrong too."""
    first = math.floor(PICTURE_ROWS.start * scale)
    last = device_length(game.FieldHeight, scale)
    wrong = [y for y in range(first, min(last, picture.height))
             if not row_shows_natural(natural, picture, y, near(y, scale, game.FieldHeight), scale)]
    return wrong + list(range(picture.height, last))


def last_row_is_ground(natural, picture, y):
    """Whether device row y shows the natural field's last row, the ground's."""
    scale = picture.width / game.FieldWidth
    return row_shows_natural(natural, picture, y, {game.FieldHeight - 1}, scale)
