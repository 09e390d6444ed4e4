"""The field of a maximized or fullscreen main window, read from the screen: it
fills the room under the menu bar at a whole-pixel scale, centred on black, and
shows every row of the field at its natural size, each pixel as a square."""

from dataclasses import dataclass

import game

BLACK = (0, 0, 0)
PICTURE_ROWS = range(game.WallTop, game.FieldHeight)  # the wall and the ground: pictures, never text
SAMPLE_STEP = 5  # every fifth column and row of the natural field is compared


@dataclass(frozen=True)
class Room:
    """The part of the screen under the menu bar that the enlarged field has."""
    left: int
    top: int
    width: int
    height: int

    def scale(self):
        return max(1, min(self.width // game.FieldWidth, self.height // game.FieldHeight))

    def field_corner(self):
        """Where the field stands at that scale, centred."""
        s = self.scale()
        return (self.left + (self.width - s * game.FieldWidth) // 2,
                self.top + (self.height - s * game.FieldHeight) // 2)


def scaled_mismatches(natural, enlarged, scale):
    """Places (x, y) of the natural field whose pixel differs from the square
    of scale x scale pixels that stands for it in the enlarged one."""
    wrong = []
    for y in PICTURE_ROWS[::SAMPLE_STEP]:
        for x in range(0, game.FieldWidth, SAMPLE_STEP):
            expected = natural.pixel(x, y)
            square = [enlarged.pixel(scale * x + i, scale * y + j) for i in (0, scale - 1) for j in (0, scale - 1)]
            if any(p != expected for p in square):
                wrong.append((x, y))
    # The last row and column, where a seam or a lost row would show.
    for x in range(0, game.FieldWidth, SAMPLE_STEP):
        last = game.FieldHeight - 1
        if enlarged.pixel(scale * x, scale * last + scale - 1) != natural.pixel(x, last):
            wrong.append((x, last))
    return wrong


def stray_pixels(screen, room):
    """Pixels of the room outside the field that are not black: the grey
    canvas of a window that grew without its field."""
    s = room.scale()
    left, top = room.field_corner()
    picture = screen.grab(room.left, room.top, room.width, room.height)
    x0, x1 = left - room.left, left - room.left + s * game.FieldWidth
    y0, y1 = top - room.top, top - room.top + s * game.FieldHeight
    stray = 0
    for y in range(room.height):
        row = picture.raw[3 * y * room.width:3 * (y + 1) * room.width]
        outside = row if not y0 <= y < y1 else row[:3 * x0] + row[3 * x1:]
        if outside.strip(b"\0"):
            stray += sum(1 for i in range(0, len(outside), 3) if outside[i:i + 3] != bytes(BLACK))
    return stray
