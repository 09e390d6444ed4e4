"""The program's own start with a SoundFont that cannot be loaded, under openbox:
the run time's error box says why, no window of the game shows, and "OK" ends
the program with exit code 1."""

import os
import unittest

import game
from x_session import XSessionCase


class SoundFontTest(XSessionCase):
    def test_unloadable_sound_font_ends_the_program_before_any_window(self):
        self.session.start_x_server()
        self.session.start_window_manager()
        self.session.env.update(SDL_FORCE_SOUNDFONTS="1", SDL_SOUNDFONTS="/nonexistent.sf2",
                                SDL_AUDIODRIVER="dummy")
        program = game.start_game(self.session, self.program, "xcb")
        title = game.farewell_title(program.argv[0])  # the application's title captions the box
        box = self.check(lambda: self.screen.shown_window(program.pid, title), "the run time's error box shows")
        self.expect(self.screen.shown_window(program.pid, game.MAIN_TITLE) is None,
                    "no main window beside the error box")
        self.screen.activate(box)
        self.screen.key("Return")
        self.check(lambda: not program.running(), "\"OK\" ends the program", game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 1, f"the program's exit code (see {program.log_path})")


if __name__ == "__main__":
    unittest.main()
