"""A small pixel canvas with the drawing operations the pictures need."""

import math


class Canvas:
    """A width x height grid of colours (RGB tuples, or None for transparent)."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.pixels[y][x]

    def set(self, x, y, colour):
        if self.inside(x, y):
            self.pixels[y][x] = colour

    def fill_rect(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.set(x, y, colour)

    def fill_mask(self, mask, colour):
        for x, y in mask:
            self.set(x, y, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.get(x, y))

    def draw_map(self, rows, legend, left=0, top=0, mirror=False):
        """Draws a character map; '.' or any character missing from the
        legend leaves the pixel alone. With mirror, each row is the left
        half of a symmetric row and is completed by its reflection."""
        for dy, row in enumerate(rows):
            line = row + row[::-1] if mirror else row
            for dx, char in enumerate(line):
                if char in legend:
                    self.set(left + dx, top + dy, legend[char])

    def shape(self, mask, fill, edge):
        """Fills a region and draws its one-pixel rim in the edge colour."""
        for x, y in mask:
            self.set(x, y, edge if touches_outside(mask, x, y) else fill)


def touches_outside(mask, x, y):
    return any((x + dx, y + dy) not in mask
               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def rim(mask):
    """The pixels of a region that border the outside (4-neighbourhood)."""
    return {p for p in mask if touches_outside(mask, *p)}


def disc(cx, cy, radius):
    """Pixels whose centres lie within radius of (cx, cy)."""
    r = int(math.ceil(radius)) + 1
    return {(x, y)
            for y in range(int(cy) - r, int(cy) + r + 2)
            for x in range(int(cx) - r, int(cx) + r + 2)
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius}


def ring(cx, cy, outer, inner):
    return disc(cx, cy, outer) - disc(cx, cy, inner)


def ellipse(cx, cy, rx, ry):
    return {(x, y)
            for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2)
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0}


def polygon(points):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    ys = [p[1] for p in points]
    xs = [p[0] for p in points]
    found = set()
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        for x in range(int(math.floor(min(xs))), int(math.ceil(max(xs))) + 1):
            if _inside_polygon(points, x, y):
                found.add((x, y))
    return found


def _inside_polygon(points, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y):
            crossing = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < crossing:
                inside = not inside
    return inside


def line(x0, y0, x1, y1):
    """Pixels of a Bresenham line between two points, rounded to pixels."""
    x0, y0, x1, y1 = (int(round(v)) for v in (x0, y0, x1, y1))
    points = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        points.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return points
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def thick_line(x0, y0, x1, y1, radius):
    found = set()
    for x, y in line(x0, y0, x1, y1):
        found |= disc(x, y, radius)
    return found


def mirrored(mask, width):
    """The region together with its reflection across the vertical middle."""
    return set(mask) | {(width - 1 - x, y) for x, y in mask}
