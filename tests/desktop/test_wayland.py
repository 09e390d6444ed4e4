"""The game as a native Wayland client of Weston, with a PulseAudio server
where the machine has one: the window opens, a mission started from the menu
brings the raiders, and the farewell box ends the program with exit code 0."""

import unittest

import game
import wayland
from desktop_case import DesktopCase
from game import Field, choose
from waiting import Timeout, wait_until

SOCKET = "orbidan-desk-wayland"
FIRST_PRESS_ANSWER = 5  # seconds; the menu opens in about 0.05 s
MISSION_ANSWER = 10  # seconds; the bomb sounds 1.35 s, then the first tick brings a raider


class WaylandTest(DesktopCase):
    def test_window_mission_and_farewell(self):
        self.session.start_x_server()
        self.session.start_sound_server_where_installed()
        self.session.start_compositor(SOCKET)
        env = self.session.env
        origin = self.check(lambda: wayland.output_origin(env), "Weston's output shows on the X screen")
        program = game.start_game(self.session, self.program, "wayland")

        window = self.check(lambda: wayland.top_level(env, program.pid, game.MAIN_TITLE),
                            "the main window opens on Weston")
        left, top = origin[0] + window.left, origin[1] + window.top
        corner = self.check(lambda: game.find_field(self.screen, left, top, window.right - window.left,
                                                    window.bottom - window.top),
                            "the field is drawn in the main window")
        field = Field(self.screen, *corner)

        self.start_mission(field)
        self.check(lambda: field.raider_pixels() > 0, "\"Začít misi\" brings the raiders")

        choose(self.check, self.screen, field, 0, entry_downs=2)
        self.check(lambda: wayland.top_level(env, program.pid, game.farewell_title(self.program)),
                   "\"Konec\" shows the farewell box")
        self.expect(program.running(), "the program waits for the farewell box")
        self.screen.key("Return")
        self.check(lambda: not program.running(), "the farewell box ends the program", game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")

    def start_mission(self, field):
        """Chooses "Začít misi" with the keys in the opened "Hra". Qt 6.8 on
        Weston now and then takes no key given to a list that has just opened
        (seen on Debian 13 only, the list closed and no mission); when no
        raider comes within MISSION_ANSWER, that is said, left as a
        screenshot, and the choice is made once more."""
        self.open_game_menu(field)
        self.screen.key("Down", "Return")
        try:
            wait_until(lambda: field.raider_pixels() > 0, "the first raider", MISSION_ANSWER)
        except Timeout:
            print(f"no raider within {MISSION_ANSWER} s of \"Začít misi\" chosen with the keys; choosing again")
            self.screenshot("keys chose nothing")
            self.open_game_menu(field)
            self.screen.key("Down", "Return")

    def open_game_menu(self, field):
        """Opens "Hra" with the window's first press. Qt 6.8 on Weston now and
        then opens no menu at it (seen on Debian 13 only, cause not yet found);
        the press is then given once more, said, and left as a screenshot."""
        xs, y = self.check(field.menu_bar, "the menu bar shows its three captions")
        under = (xs[0], field.top + 4, 40, 30)
        before = self.screen.grab(*under).raw
        self.screen.click(xs[0], y)
        try:
            wait_until(lambda: self.screen.grab(*under).raw != before, "the list of the menu opens",
                       FIRST_PRESS_ANSWER)
        except Timeout:
            print(f"the first press on \"Hra\" opened no menu within {FIRST_PRESS_ANSWER} s; pressing again")
            self.screenshot("first press opened no menu")
            self.screen.click(xs[0], y)
        self.check(lambda: self.screen.grab(*under).raw != before, "the list of the menu opens")


if __name__ == "__main__":
    unittest.main()
