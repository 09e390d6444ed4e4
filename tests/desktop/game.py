"""The game as a player starts and sees it: the program binary in its folder beside
the sound files, on the session's servers, read from the screen's pixels and
driven with the pointer and the keyboard."""

import os

# Texts of the game's windows, exactly as it shows them.
MAIN_TITLE = "ORBIDAN v1.1    "
HELP_TITLE = "HELP   -   Dravolin"
FAILURE_TITLE = "MISE NEÚSPĚŠNÁ    "
SUCCESS_TITLE = "MISE ÚSPĚŠNÁ!!!"

# The playing field (pixels from its top-left corner, under the menu bar).
FieldWidth, FieldHeight = 480, 304
WallTop, BrickWidth, BrickHeight = 128, 48, 24
Columns, Levels = 10, 4
RAIDER_BAND = (90, 224)  # the rows in which raiders and blasts can stand
AQUA = (0, 255, 255)
BRICK_GREY = (153, 153, 153)
BRICK_OUTLINE = (0, 0, 0)
RAIDER_EYE = (255, 0, 0)
MENU_BAR_SEARCH = 24  # the menu bar's text lies within this many rows above the field
MENU_BAR_CAPTIONS = ("Hra", "Pauza", "Help")
CAPTION_GAP = 8  # blank columns between two captions, at the least

EXIT_TIMEOUT = 60


def start_game(session, program, platform, folder=None):
    """Starts the program on "xcb" or "wayland", in the folder of the sound
    files: its own unless told."""
    env = dict(session.env, QT_QPA_PLATFORM=platform)
    env.pop("WAYLAND_DISPLAY" if platform == "xcb" else "DISPLAY", None)
    if "ASAN_OPTIONS" in env:
        # Whole stacks in the sanitizer build's leak reports: readable, and what
        # the suppressions of the system libraries' leaks name.
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    return session.start("orbidan", [program], env=env, cwd=folder or os.path.dirname(program))


def farewell_title(program):
    """The farewell box's caption, the application's title: the program file's
    name without its extension, the first letter kept and the rest in lower case."""
    name = os.path.splitext(os.path.basename(program))[0]
    return name[:1] + name[1:].lower()


def is_ink(rgb):
    return max(rgb) < 100


class Field:
    """The playing field at a place of the screen, read from screenshots."""

    def __init__(self, screen, left, top):
        self.screen, self.left, self.top = screen, left, top
        self._menu_bar = None

    def grab(self):
        return self.screen.grab(self.left, self.top, FieldWidth, FieldHeight)

    def bricks_standing(self):
        picture = self.grab()
        return sum(1 for c in range(Columns) for k in range(Levels)
                   if picture.pixel(BrickWidth * c + BrickWidth // 2, WallTop + BrickHeight * k + BrickHeight // 2)
                   == BRICK_GREY)

    def at_natural_size(self):
        """The wall's right-most column drawn pixel for pixel where it stands
        at the start, each brick's left and top outline black and the grey
        right inside: a window that the desktop shows scaled (an overview, an
        opening animation) fails it, and the game's dialogs leave that column
        free."""
        picture = self.grab()
        left = BrickWidth * (Columns - 1)
        for k in range(Levels):
            top = WallTop + BrickHeight * k
            middle_x, middle_y = left + BrickWidth // 2, top + BrickHeight // 2
            if (picture.pixel(left, middle_y), picture.pixel(left + 1, middle_y), picture.pixel(middle_x, top),
                    picture.pixel(middle_x, top + 1)) != (BRICK_OUTLINE, BRICK_GREY, BRICK_OUTLINE, BRICK_GREY):
                return False
        return True

    def raider_pixels(self):
        picture = self.grab()
        top, bottom = RAIDER_BAND
        return picture.count(lambda rgb: rgb == RAIDER_EYE, top=top, height=bottom - top)

    def point(self, x, y):
        return self.left + x, self.top + y

    def menu_bar(self):
        """Screen x of the middle of each of the three menu bar captions, and
        the bar's row, once all three are drawn; None before. The captions are
        runs of dark columns just above the field. The tests never pause, so the
        captions keep their places once found."""
        if self._menu_bar is None:
            middles = menu_captions(self.screen, self.left, self.top - MENU_BAR_SEARCH, MENU_BAR_SEARCH)
            if len(middles) == len(MENU_BAR_CAPTIONS):
                self._menu_bar = middles, self.top - MENU_BAR_SEARCH // 2
        return self._menu_bar


def menu_captions(screen, left, top, height):
    """Screen x of the middle of each caption in a strip of the menu bar, a
    field's width wide: the runs of dark columns."""
    strip = screen.grab(left, top, FieldWidth, height)
    inked = [any(is_ink(strip.pixel(x, y)) for y in range(height)) for x in range(FieldWidth)]
    return [left + x for x in ink_runs(inked, CAPTION_GAP)]


def ink_runs(inked, gap):
    """The middles of the runs of inked columns that lie more than gap apart."""
    middles, start, blank, end = [], None, 0, 0
    for x, ink in enumerate(inked + [False] * gap):
        if ink:
            start = x if start is None else start
            blank, end = 0, x
        elif start is not None:
            blank += 1
            if blank >= gap:
                middles.append((start + end) // 2)
                start = None
    return middles


def holds_field(picture):
    """Whether a picture (a window's own) shows the field's sky anywhere."""
    return any(picture.raw[at:at + 3] == bytes(AQUA) for at in range(0, len(picture.raw), 3))


def find_field(screen, left, top, width, height):
    """The field's top-left corner inside a rectangle of the screen: the first
    aqua pixel, row by row, since the sky's corner is aqua in every drawing of
    the field and nothing above it or to its left is."""
    raw = screen.grab(left, top, width, height).raw
    at = raw.find(bytes(AQUA))
    while at != -1 and at % 3:
        at = raw.find(bytes(AQUA), at + 1)
    if at == -1:
        return None
    return left + at // 3 % width, top + at // 3 // width


def choose(check, screen, field, item, entry_downs=0):
    """Chooses a menu bar item (0 "Hra", 1 "Pauza", 2 "Help"); for "Hra" also an
    entry of its list, reached with the arrow key (1 "Začít misi", 2 "Konec")
    once check() has seen the list open over the field."""
    xs, y = check(field.menu_bar, "the menu bar shows its three captions")
    if not entry_downs:
        screen.click(xs[item], y)
        return
    under = (xs[item], field.top + 4, 40, 30)
    before = screen.grab(*under).raw
    screen.click(xs[item], y)
    check(lambda: screen.grab(*under).raw != before, "the list of the menu opens")
    screen.key(*(["Down"] * entry_downs), "Return")
