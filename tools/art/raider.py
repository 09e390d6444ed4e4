"""The raider, a warrior in a reptile-headed helmet, and his two blasts."""

import math

from canvas import Canvas, disc
from lcg import Lcg
from palette import AQUA, BLACK, BLUE, GREY, MAROON, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW

_LEGEND = {'K': BLACK, 'g': GREY, 's': SILVER, 'w': WHITE, 'r': RED, 'y': YELLOW, 'm': MAROON}

# Left half of the raider; the right half is its mirror image.
_RAIDER_LEFT = (
    ".......................K",
    "......................Ks",
    "....................K.Ks",
    "...............K..KKKKKs",
    "................KKggsgKs",
    "............K.KKgsggggKs",
    ".............KgsgggKggKs",
    "............KgsggKgggsKs",
    "..........K.KsgggggKgggK",
    "..........KKggsggggsggKg",
    "...........KKKKggggggsgg",
    "...........KgsgKKKKggggs",
    "...........KKrrrKKKKKggs",
    "...........KmyrrKrrrKKgs",
    "...........KKmmrKrrrrKgg",
    "...........KgKKmmmmmmKgs",
    "............KggKKKKKKKgs",
    "............KKgggggsggss",
    "............wKKgggggsggs",
    ".............wKKggggsggs",
    "..............wKKgggsggs",
    "...............wKKgggsgs",
    ".....KKKKKgKgKgKKgggggsK",
    "...KKsssssKKKgKgKggKKgsg",
    "..KsssssssssKKgKKwggggsK",
    ".KsswsssssssgKKgKKwKwKKs",
    ".KswssssssssgKgKgKKKKKKK",
    "KssssssssssggKgKssssssss",
    "KsssssssssgggKgKgggggggg",
    "KgssssssggggKKKKKKKKKKKK",
    "KKgggggggggKKgKssssssssK",
    "KsKKKKKKKKKsKgKsgggggggK",
    "KssssssssssgKgKsggggggKK",
    "KgggggggggggKgKsgggggKKg",
    "KKKKKKKKKKKKKgKKgggKKKgs",
    "KssssssssssgKgKgKKKKgggs",
    "KggggggggggggKKgggggggsK",
    "KggggggggggggKKggggggsKg",
)

RAIDER_SIZE = (48, 38)
BLAST_SIZE = (48, 48)
_HEADROOM = BLAST_SIZE[1] - RAIDER_SIZE[1]


def raider_head_rows():
    """The helmet rows of the raider's left half, cut to the helmet's width."""
    return tuple(row[10:] for row in _RAIDER_LEFT[:22])


def raider():
    picture = Canvas(*RAIDER_SIZE, AQUA)
    picture.draw_map(_RAIDER_LEFT, _LEGEND, mirror=True)
    return picture


class _Burst:
    """How one blast breaks the raider: where the cracks start, which way
    they run, how far the pieces fly and which sparks glow in the cracks."""

    def __init__(self, seed, centre, hole, angles, spread, sparks):
        self.seed = seed
        self.centre = centre
        self.hole = hole
        self.angles = angles
        self.spread = spread
        self.sparks = sparks


_BURSTS = (
    _Burst(7, (23.5, 26), 1.5, (-100, -35, 20, 75, 120, 160, 215), 2, ()),
    _Burst(31, (24.5, 24), 2.5, (-80, -20, 40, 95, 140, 190, 240), 3,
           (PURPLE, TEAL, BLUE, WHITE)),
)


def blast(variant):
    """The raider bursting apart; variant 0 or 1 picks the pattern of cracks."""
    burst = _BURSTS[variant]
    whole = Canvas(*BLAST_SIZE, AQUA)
    whole.paste(raider(), 0, _HEADROOM)
    cracks = _crack_pixels(burst, Lcg(burst.seed))
    for x, y in cracks:
        whole.set(x, y, AQUA)
    picture = Canvas(*BLAST_SIZE, AQUA)
    for piece in _pieces(whole):
        _place(picture, whole, piece, _shift(burst, piece))
    _add_sparks(picture, cracks, burst, Lcg(burst.seed + 1))
    return picture


def _crack_pixels(burst, random):
    cracks = disc(*burst.centre, burst.hole)
    for angle in burst.angles:
        cracks |= _jagged_crack(burst.centre, math.radians(angle), random)
    return cracks


def _jagged_crack(centre, heading, random):
    """A crack that zigzags outwards from the centre until it leaves the picture."""
    x, y = centre
    pixels = set()
    while 0 <= x < BLAST_SIZE[0] and _HEADROOM <= y < BLAST_SIZE[1]:
        turn = heading + math.radians(random.below(91) - 45)
        step = 2 + random.below(3)
        nx, ny = x + step * math.cos(turn), y + step * math.sin(turn)
        near = math.hypot(x - centre[0], y - centre[1]) < 9
        for px, py in _segment(x, y, nx, ny):
            pixels |= {(px, py), (px + 1, py)} if near else {(px, py)}
        x, y = nx, ny
    return pixels


def _segment(x0, y0, x1, y1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    return {(int(round(x0 + (x1 - x0) * i / steps)), int(round(y0 + (y1 - y0) * i / steps)))
            for i in range(steps + 1)}


def _pieces(picture):
    """The figure's separate pieces: groups of non-aqua pixels joined side by side."""
    left = {(x, y) for y in range(picture.height) for x in range(picture.width)
            if picture.get(x, y) != AQUA}
    pieces = []
    while left:
        start = min(left)
        left.remove(start)
        piece, frontier = {start}, [start]
        while frontier:
            x, y = frontier.pop()
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if near in left:
                    left.remove(near)
                    piece.add(near)
                    frontier.append(near)
        pieces.append(piece)
    return pieces


def _shift(burst, piece):
    """Pieces fly away from the centre; none rises into the headroom."""
    cx = sum(x for x, _ in piece) / len(piece) - burst.centre[0]
    cy = sum(y for _, y in piece) / len(piece) - burst.centre[1]
    distance = math.hypot(cx, cy) or 1.0
    dx = int(round(burst.spread * cx / distance))
    dy = int(round(burst.spread * cy / distance))
    top = min(y for _, y in piece)
    return dx, max(dy, _HEADROOM - top)


def _place(picture, source, piece, shift):
    dx, dy = shift
    for x, y in piece:
        picture.set(x + dx, y + dy, source.get(x, y))


def _add_sparks(picture, cracks, burst, random):
    if not burst.sparks:
        return
    lit = [p for p in sorted(cracks) if _beside_figure(picture, *p) and random.below(4) == 0]
    for index, (x, y) in enumerate(lit):
        picture.set(x, y, burst.sparks[index % len(burst.sparks)])


def _beside_figure(picture, x, y):
    if not picture.inside(x, y) or picture.get(x, y) != AQUA:
        return False
    return any(picture.inside(x + dx, y + dy) and picture.get(x + dx, y + dy) != AQUA
               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
