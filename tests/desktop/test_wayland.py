"""The game as a native Wayland client of Weston, with a PulseAudio server: the
window opens, a mission started from the menu brings the raiders, and the
farewell box ends the program with exit code 0."""

import unittest

import game
import wayland
from desktop_case import DesktopCase
from game import Field, choose

SOCKET = "orbidan-desk-wayland"


class WaylandTest(DesktopCase):
    def test_window_mission_and_farewell(self):
        self.session.start_x_server()
        self.session.start_sound_server()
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

        choose(self.check, self.screen, field, 0, entry_downs=1)
        self.check(lambda: field.raider_pixels() > 0, "\"Začít misi\" brings the raiders")

        choose(self.check, self.screen, field, 0, entry_downs=2)
        self.check(lambda: wayland.top_level(env, program.pid, game.farewell_title(self.program)),
                   "\"Konec\" shows the farewell box")
        self.expect(program.running(), "the program waits for the farewell box")
        self.screen.key("Return")
        self.check(lambda: not program.running(), "the farewell box ends the program", game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")


if __name__ == "__main__":
    unittest.main()
