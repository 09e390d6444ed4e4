"""The game under each X11 window manager of the suite (openbox, mutter, KWin,
xfwm4, GNOME Shell), with Xvfb and, where the machine has one, a PulseAudio
server. The windows' frames stand where the game puts them, the help dialog
stays in front of the main window, which takes the clicks meanwhile, the
cursor follows the selection, and the farewell box ends the program. A window
manager's fullscreen or maximize shows the field enlarged on black, never a
grey canvas, and the window comes back as it was."""

import os
import unittest

import enlarged
import game
from game import choose
from x_session import XSessionCase

MAIN_OUTER_CORNER = (200, 108)
HELP_OUTER_CORNER = (284, 157)
HELP_CLIENT_SIZE = (265, 161)
HELP_ANO = (188, 100)  # the middle of "Ano" in the help dialog's client area
FIELD_POINT = (24, 200)  # on the wall, away from every dialog

GunSightSize, GunSightHotspot = (32, 32), (15, 14)


def is_gun_sight(cursor):
    """32 x 32 with its hotspot on the red middle of the sight, green bars around."""
    def bright_green(r, g, b, a):
        return a > 200 and g > 150 and r < 80 and b < 80

    green = sum(1 for y in range(cursor.height) for x in range(cursor.width) if bright_green(*cursor.pixel(x, y)))
    return ((cursor.width, cursor.height) == GunSightSize and (cursor.hot_x, cursor.hot_y) == GunSightHotspot
            and cursor.pixel(*GunSightHotspot)[:3] == (255, 0, 0) and green > 20)


def is_arrow(cursor):
    """The pointer's arrow: its hotspot at the tip, in the top-left quarter."""
    return (not is_gun_sight(cursor) and cursor.hot_x < cursor.width // 2
            and cursor.hot_y < cursor.height // 2)


class WindowManagerCase(XSessionCase):
    def test_frames_front_cursor_and_farewell(self):
        self.start_windows_stack()
        self.start_game()
        frame, field = self.main_frame, self.field
        print(f"main window: outer frame at {frame.outer_left},{frame.outer_top},"
              f" client area at {frame.client_left},{frame.client_top}, {frame.client_width} x {frame.client_height}")
        self.expect_equal((frame.outer_left, frame.outer_top), MAIN_OUTER_CORNER, "the main window's outer corner")
        self.expect_equal(frame.client_width, game.FieldWidth, "the main window's client width")
        self.expect_equal(frame.client_top + frame.client_height - field.top, game.FieldHeight,
                          "the client area's height under the menu bar")

        self.screen.move_pointer(*field.point(*FIELD_POINT))
        self.check(lambda: is_gun_sight(self.screen.cursor_image()), "the gun sight over the field")
        menu_xs, menu_y = self.check(field.menu_bar, "the menu bar shows its three captions")
        self.screen.move_pointer(menu_xs[0], menu_y)
        self.check(lambda: is_arrow(self.screen.cursor_image()), "the arrow over the menu bar")

        choose(self.check, self.screen, field, 2)
        help_dialog = self.shown_window(game.HELP_TITLE, "Help shows the help dialog")
        help_frame = self.check(lambda: self.screen.frame(help_dialog), f"{self.window_manager} frames the help dialog")
        print(f"help dialog: outer frame at {help_frame.outer_left},{help_frame.outer_top},"
              f" client area {help_frame.client_width} x {help_frame.client_height}")
        self.expect_equal((help_frame.outer_left, help_frame.outer_top), HELP_OUTER_CORNER,
                          "the help dialog's outer corner")
        self.expect_equal((help_frame.client_width, help_frame.client_height), HELP_CLIENT_SIZE,
                          "the help dialog's client area")
        self.check(lambda: self.screen.topmost_of([self.main, help_dialog]) == help_dialog,
                   "the help dialog in front")
        self.screen.move_pointer(*field.point(*FIELD_POINT))
        self.check(lambda: is_arrow(self.screen.cursor_image()), "the arrow over the field while help is open")

        self.expect_equal(self.screen.transient_for(help_dialog), self.main, "the help dialog's transient parent")
        self.screen.click(*field.point(*FIELD_POINT))
        self.check(lambda: self.screen.active_window() == self.main, "a click on the main window activates it")
        self.expect_equal(self.screen.topmost_of([self.main, help_dialog]), help_dialog,
                          "the window in front after the click on the main window")
        choose(self.check, self.screen, field, 2)
        self.check(lambda: self.screen.topmost_of([self.main, help_dialog]) == help_dialog,
                   "Help brings the help dialog back to the front")

        self.screen.click(help_frame.client_left + HELP_ANO[0], help_frame.client_top + HELP_ANO[1])
        self.check(lambda: not self.screen.viewable(help_dialog), "\"Ano\" closes the help dialog")
        self.screen.move_pointer(*field.point(*FIELD_POINT))
        self.check(lambda: is_gun_sight(self.screen.cursor_image()), "the gun sight back over the field")

        self.close_through_farewell()

    def test_fullscreen_and_maximize(self):
        """Each request either enlarges the field or, where this window
        manager refuses it for a window of fixed size (its class says which
        it grants), leaves the window as it was: a request it does keep
        (ABOVE), asked right after, shows that it has answered."""
        self.start_windows_stack()
        self.start_game()
        natural_frame, natural_field = self.main_frame, self.field
        natural = natural_field.grab()
        self.screen.save_screenshot(os.path.join(self.folder, "window.png"))
        for states in (("fullscreen",), ("maximized_vert", "maximized_horz")):
            with self.subTest(" ".join(states)):
                asked = {state.upper() for state in states}
                self.screen.ask_state(self.main, "add", *states)
                if states[0] in self.grants:
                    self.check(lambda: asked <= self.screen.states(self.main),
                               f"{self.window_manager} grants {' and '.join(states)}")
                    self.check_enlarged(natural, states[0])
                    self.screen.ask_state(self.main, "remove", *states)
                else:
                    self.screen.ask_state(self.main, "add", "above")
                    self.check(lambda: "ABOVE" in self.screen.states(self.main),
                               f"{self.window_manager} answers the request for {' and '.join(states)}")
                    self.expect(not asked & self.screen.states(self.main),
                                f"{self.window_manager} refuses {' and '.join(states)}, as expected of it")
                    self.screen.ask_state(self.main, "remove", "above")
                self.check(lambda: not {"ABOVE", *asked} & self.screen.states(self.main),
                           "the window manager takes the states back")
                self.check(lambda: self.screen.frame(self.main) == natural_frame,
                           "the window returns to its place and size")
                self.check(lambda: game.find_field(self.screen, natural_frame.client_left, natural_frame.client_top,
                                                   natural_frame.client_width, natural_frame.client_height)
                           == (natural_field.left, natural_field.top), "the field drawn in it as before")
                self.check(lambda: natural_field.grab().raw == natural.raw, "the field at its natural size")
        self.close_through_farewell()

    def check_enlarged(self, natural, state):
        width, height = self.screen.size()
        menu_height = self.main_frame.client_height - game.FieldHeight
        frame = self.check(lambda: (lambda f: f if f and f.client_width > game.FieldWidth else None)(
            self.screen.frame(self.main)), "the window grows")
        room = enlarged.Room(frame.client_left, frame.client_top + menu_height,
                             frame.client_width, frame.client_height - menu_height)
        scale = room.scale()
        left, top = room.field_corner()
        print(f"{state}: client area {frame.client_width} x {frame.client_height} at"
              f" {frame.client_left},{frame.client_top} on {width} x {height}, field at {left},{top} x {scale}")
        self.check(lambda: game.find_field(self.screen, room.left, room.top, room.width, room.height) == (left, top),
                   f"the field's corner at {left},{top}, centred in the room at the scale {scale}")
        field = self.screen.grab(left, top, scale * game.FieldWidth, scale * game.FieldHeight)
        self.screen.save_screenshot(os.path.join(self.folder, f"{state}.png"))
        mismatches = enlarged.scaled_mismatches(natural, field, scale)
        self.expect(not mismatches, f"every row of the field {scale} times as large (differs at {mismatches[:5]})")
        stray = enlarged.stray_pixels(self.screen, room)
        self.expect_equal(stray, 0, "pixels around the enlarged field that are not black")
        self.check(lambda: len(game.menu_captions(self.screen, frame.client_left, frame.client_top, menu_height))
                   == len(game.MENU_BAR_CAPTIONS), "the menu bar shows its three captions above the enlarged field")
        self.screen.move_pointer(left + scale * FIELD_POINT[0], top + scale * FIELD_POINT[1])
        self.check(lambda: is_gun_sight(self.screen.cursor_image()), "the gun sight over the enlarged field")


# Which of fullscreen and maximize each grants a window of fixed size.
class OpenboxTest(WindowManagerCase):
    window_manager = "openbox"
    grants = {"fullscreen"}


class MutterTest(WindowManagerCase):
    window_manager = "mutter"
    grants = set()


class KWinX11Test(WindowManagerCase):
    window_manager = "kwin_x11"
    grants = {"fullscreen"}


class GnomeShellX11Test(WindowManagerCase):
    window_manager = "gnome-shell"
    grants = set()


class Xfwm4Test(WindowManagerCase):
    window_manager = "xfwm4"
    grants = {"fullscreen"}


if __name__ == "__main__":
    unittest.main()
