"""The still scenery of the field: brick, ground, pyramids and craft."""

from canvas import Canvas, disc, mirrored, polygon
from lcg import Lcg
from palette import AQUA, BLACK, OLIVE, TEAL

BRICK_GREY = (153, 153, 153)
SAND = (175, 168, 87)

# Grains of the ground: colour and how many in a thousand pixels start one.
_GRAINS = (
    ((160, 153, 76), 30),
    ((190, 183, 104), 25),
    ((128, 128, 128), 9),
    ((96, 96, 96), 3),
    ((192, 192, 192), 7),
    ((255, 255, 255), 5),
)


def brick():
    picture = Canvas(48, 24, BRICK_GREY)
    for x in range(1, 47):
        picture.set(x, 0, BLACK)
        picture.set(x, 23, BLACK)
    for y in range(1, 23):
        picture.set(0, y, BLACK)
        picture.set(47, y, BLACK)
    return picture


def ground():
    picture = Canvas(481, 80, SAND)
    random = Lcg(1999)
    for y in range(80):
        for x in range(481):
            roll = random.below(1000)
            for colour, chance in _GRAINS:
                if roll < chance:
                    _grain(picture, x, y, colour, random.below(4))
                    break
                roll -= chance
    return picture


def _grain(picture, x, y, colour, shape):
    """A grain of one pixel, or of two side by side or one above the other."""
    picture.set(x, y, colour)
    if shape == 1:
        picture.set(x + 1, y, colour)
    elif shape == 2:
        picture.set(x, y + 1, colour)


# Tiers of the pyramid from the bottom: top row, bottom row, half-width at
# the bottom and at the top.
_TIERS = ((30, 38, 38, 34), (21, 29, 30, 26), (12, 20, 22, 18), (3, 11, 14, 11))


def pyramid(shift=0):
    picture = Canvas(80, 40, AQUA)
    middle = 40 - shift
    for top, bottom, bottom_half, top_half in _TIERS:
        _tier(picture, middle, top - shift, bottom - shift, bottom_half, top_half)
    _stairway(picture, middle, shift)
    return picture


def _tier(picture, middle, top, bottom, bottom_half, top_half):
    shape = polygon([(middle - top_half - 0.5, top - 0.5), (middle + top_half - 0.5, top - 0.5),
                     (middle + bottom_half - 0.5, bottom + 0.5),
                     (middle - bottom_half - 0.5, bottom + 0.5)])
    picture.shape(shape, OLIVE, BLACK)


def _stairway(picture, middle, shift):
    top, bottom = 3 - shift, 38 - shift
    for y in range(top, bottom + 1):
        half = 3 + (y - top) * 2 // (bottom - top)
        for x in range(middle - half, middle + half):
            edge = x in (middle - half, middle + half - 1)
            tread = (bottom - y) % 3 == 1
            picture.set(x, y, BLACK if edge or not tread else OLIVE)


def craft():
    picture = Canvas(50, 50, AQUA)
    picture.fill_mask(mirrored(_craft_half(), 50), BLACK)
    for x, y in _CRAFT_LIGHTS:
        picture.set(x, y, TEAL)
        picture.set(49 - x, y, TEAL)
    return picture


# Cockpit glass, hull seams and wing-tip lamps of the craft's left half.
_CRAFT_LIGHTS = ((23, 19), (24, 19), (24, 20), (22, 18), (21, 23), (9, 27), (2, 43))

# Upper and lower rim of the left wing, from the hull out to the tip.
_WING_TOP = ((24, 16.5), (20, 17), (16, 18.5), (12, 21), (8.5, 24.5), (5.5, 29),
             (3.5, 34), (2, 39), (1, 45))
_WING_BOTTOM = ((0.5, 45), (2.5, 45.5), (3.5, 40), (5.5, 35), (8, 31), (11.5, 27.5),
                (15.5, 25), (20, 24), (24, 24))


def _craft_half():
    """The left half of the craft (columns 0..24) as a set of pixels."""
    shape = polygon([(24, 2.5), (25, 2.5), (25, 17), (21.5, 17)])
    shape |= disc(24.5, 20.5, 5.5)
    shape |= polygon([(19.5, 23), (25, 23), (25, 32.5), (22.5, 32.5)])
    shape |= polygon(list(_WING_TOP) + list(_WING_BOTTOM))
    return {(x, y) for x, y in shape if x <= 24}
