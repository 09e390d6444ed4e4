"""The game as a native Wayland client of the desktops' own compositors, GNOME
Shell and KWin, each nested in Xvfb with a private session bus and, where the
machine has one, a PulseAudio server. The compositors list no windows to a
test, so everything is read from the screen's pixels: the field at its natural
size, the gun sight over it and the arrow over the menu bar and the title bar,
the help dialog over the main window, and the farewell box that ends the
program."""

import os
import re
import unittest

import game
from desktop_case import DesktopCase
from game import Field, choose
from servers import command_output
from test_window_manager import FIELD_POINT, GunSightHotspot

SIZE = (1280, 800)
ESCAPE_EVERY = 20  # polls between two presses of Escape, which leaves GNOME Shell's overview
SIGHT_BOX = 48  # pixels around the pointer where a drawn cursor lies
GREEN_OF_THE_SIGHT = 20  # bright green pixels that the gun sight shows at the least
FIELD_MIDDLE = (230, 110, 20, 20)  # a square in the middle of the main window, as x, y, width, height


def bright_green(rgb):
    r, g, b = rgb
    return g > 150 and r < 80 and b < 80


def is_field_colour(rgb):
    return rgb in (game.AQUA, game.BRICK_GREY)


def gnome_shell_version():
    """GNOME Shell's major version, 0 where it is not to be had."""
    found = re.search(r"GNOME Shell (\d+)", command_output(["gnome-shell", "--version"], os.environ))
    return int(found.group(1)) if found else 0


class WaylandDesktopCase(DesktopCase):
    compositor = None
    socket = None
    cursor_in_picture = True  # the compositor draws the cursor into its output (else: the X server's cursor)
    dialogs_over_main_window = True
    cursor_follows_client_area = True  # the system's cursor over the menu bar and the title bar
    passes_pointer_jumps = True  # a jump of the X pointer reaches the client as a motion

    def setUp(self):
        if self.compositor is None:
            raise unittest.SkipTest("the cases of every compositor, run by each compositor's class")
        super().setUp()

    def start_desktop(self):
        self.session.start_x_server("x".join(map(str, SIZE)) + "x24")
        self.session.start_sound_server_where_installed()
        self.screen.move_pointer(SIZE[0] // 2, SIZE[1] // 2)
        if self.compositor == "gnome-shell":
            self.session.start_gnome_shell_wayland(self.socket, SIZE)
        else:
            self.session.start_kwin_wayland(self.socket, SIZE)
        self.program_process = game.start_game(self.session, self.program, "wayland")
        self.polls, self.last_corner = 0, None
        self.field = self.check(self.natural_field, f"the main window shows its whole field on {self.compositor}")
        self.screen.save_screenshot(os.path.join(self.folder, "window.png"))
        return self.field

    def natural_field(self):
        """The field at its natural size; GNOME Shell starts in its overview,
        which shows it scaled down and which Escape leaves."""
        self.polls += 1
        if self.compositor == "gnome-shell" and self.polls % ESCAPE_EVERY == 0:
            self.screen.key("Escape")
        corner = game.find_field(self.screen, 0, 0, *SIZE)
        field = corner and Field(self.screen, *corner)
        whole = field if field and field.at_natural_size() else None
        # GNOME 48 slides a new window into its place: the field counts once
        # it stands at the same place twice in a row.
        settled = whole and corner == self.last_corner
        self.last_corner = corner if whole else None
        return whole if settled else None

    def move_pointer(self, x, y):
        """The pointer to a point of the screen, as a player's pointer gets
        there: by moving. Where the compositor passes a jump of the X pointer
        on only with the next relative motion, one pixel there and back
        follows the jump."""
        self.screen.move_pointer(x, y)
        if not self.passes_pointer_jumps:
            self.screen.nudge_pointer()

    def gun_sight_at(self, x, y):
        if not self.cursor_in_picture:
            cursor = self.screen.cursor_image()  # KWin gives the X server the picture in a larger square
            hot = (cursor.hot_x, cursor.hot_y)
            green = sum(1 for j in range(cursor.height) for i in range(cursor.width)
                        if cursor.pixel(i, j)[3] > 200 and bright_green(cursor.pixel(i, j)[:3]))
            return hot == GunSightHotspot and cursor.pixel(*hot)[:3] == (255, 0, 0) and green >= GREEN_OF_THE_SIGHT
        box = self.screen.grab(max(0, x - SIGHT_BOX // 2), max(0, y - SIGHT_BOX // 2), SIGHT_BOX, SIGHT_BOX)
        return box.count(bright_green) >= GREEN_OF_THE_SIGHT

    def test_cursor_dialogs_and_farewell(self):
        self.start_desktop()
        for name in ("menu bar", "title bar"):
            if not self.cursor_follows_client_area:
                print(f"{self.compositor}: the cursor over the {name} is not checked")
                continue
            field = self.field_where_it_stands()
            sight = field.point(*FIELD_POINT)
            x, y = self.bar_point(field, name)
            self.move_pointer(*sight)
            self.check(lambda: self.gun_sight_at(*sight), "the gun sight over the field")
            self.move_pointer(x, y)
            self.check(lambda: not self.gun_sight_at(x, y),
                       f"the system's cursor over the {name}, straight from the field")
        field = self.field_where_it_stands()
        sight = field.point(*FIELD_POINT)
        self.move_pointer(*sight)
        self.check(lambda: self.gun_sight_at(*sight), "the gun sight over the field again")

        before = field.grab()
        self.choose(field, 2)
        self.check(lambda: field.grab().raw != before.raw, "the help dialog opens")
        if self.dialogs_over_main_window:
            self.check(lambda: self.middle_covered(field), "the help dialog over the middle of the main window")
        self.screen.save_screenshot(os.path.join(self.folder, "help.png"))
        covered = self.middle_covered(field)
        print(f"the help dialog {'covers' if covered else 'leaves'} the middle of the main window on {self.compositor}")

        program = self.program_process
        self.choose(field, 0, entry_downs=2)
        self.expect(program.running(), "the program waits for the farewell box")
        self.polls = 0
        self.check(lambda: not self.answer_farewell(program), "the farewell box ends the program", game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")

    def field_where_it_stands(self):
        """The field found again: GNOME Shell 43 under load was seen to move a
        new window seconds after it had stood still at its first place."""
        self.polls, self.last_corner = 1, None
        return self.check(self.natural_field, "the main window's field where it stands now")

    def bar_point(self, field, name):
        """A point of the menu bar or of the title bar above the field."""
        if name == "menu bar":
            xs, y = self.check(field.menu_bar, "the menu bar shows its three captions")
            return xs[0], y
        return field.left + 60, field.top - game.MENU_BAR_SEARCH - 12

    def middle_covered(self, field):
        """Whether something other than the field covers the middle of the
        main window: a dialog over it, once it stands there (GNOME Shell
        lets a new window grow into its place)."""
        left, top, width, height = FIELD_MIDDLE
        middle = self.screen.grab(field.left + left, field.top + top, width, height)
        return not any(is_field_colour(middle.pixel(x, y)) for x in range(width) for y in range(height))

    def answer_farewell(self, program):
        """Return for the farewell box, pressed again now and then: the list
        of windows is not to be had, so the box's showing is not seen, and a
        Return before it shows goes to the main window, where it does nothing."""
        if self.polls == 0:
            self.screen.save_screenshot(os.path.join(self.folder, "farewell.png"))
        if self.polls % ESCAPE_EVERY == 0 and program.running():
            self.screen.key("Return")
        self.polls += 1
        return program.running()

    def choose(self, field, item, entry_downs=0):
        """A menu item, once the pointer that rests on it shows the system's
        cursor: the nested compositor then has passed the move on, which a
        press that comes with the move would overtake."""
        xs, y = self.check(field.menu_bar, "the menu bar shows its three captions")
        self.screen.move_pointer(xs[item] - 2, y)
        self.move_pointer(xs[item], y)
        if self.cursor_follows_client_area:
            self.check(lambda: not self.gun_sight_at(xs[item], y), "the system's cursor over the menu bar")
        choose(self.check, self.screen, field, item, entry_downs)





class GnomeShellWaylandTest(WaylandDesktopCase):
    compositor = "gnome-shell"
    socket = "orbidan-desk-gnome-shell"
    # Nested in Xvfb, GNOME Shell moves its pointer to where xdotool makes
    # the X pointer jump, but tells the client under it only with the next
    # relative motion: the game kept the gun sight over the menu bar, not
    # knowing the pointer had left the field.
    passes_pointer_jumps = False

    @property
    def dialogs_over_main_window(self):
        """GNOME Shell 48 puts the help dialog over the main window, its
        parent; GNOME Shell 43 places it as a window of its own, beside or
        under it."""
        return gnome_shell_version() >= 48


class KWinWaylandTest(WaylandDesktopCase):
    compositor = "kwin_wayland"
    socket = "orbidan-desk-kwin"
    cursor_in_picture = False


if __name__ == "__main__":
    unittest.main()
