"""The game under a window manager: Xvfb, openbox and a PulseAudio server. The
windows' frames stand where the game puts them, the help dialog and the main
window take turns at the front, the cursor follows the selection, and the
farewell box ends the program."""

import unittest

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


class WindowManagerTest(XSessionCase):
    def test_frames_front_cursor_and_farewell(self):
        self.start_stack()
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
        help_frame = self.check(lambda: self.screen.frame(help_dialog), "openbox frames the help dialog")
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

        self.screen.click(*field.point(*FIELD_POINT))
        self.check(lambda: self.screen.topmost_of([self.main, help_dialog]) == self.main,
                   "a click on the main window brings it to the front")
        choose(self.check, self.screen, field, 2)
        self.check(lambda: self.screen.topmost_of([self.main, help_dialog]) == help_dialog,
                   "Help brings the help dialog back to the front")

        self.screen.click(help_frame.client_left + HELP_ANO[0], help_frame.client_top + HELP_ANO[1])
        self.check(lambda: not self.screen.viewable(help_dialog), "\"Ano\" closes the help dialog")
        self.screen.move_pointer(*field.point(*FIELD_POINT))
        self.check(lambda: is_gun_sight(self.screen.cursor_image()), "the gun sight back over the field")

        self.close_through_farewell()


if __name__ == "__main__":
    unittest.main()
