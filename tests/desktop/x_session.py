"""A test of the game on X under openbox, with a PulseAudio server: the steps that
every such test takes to start the game, find its field and end it."""

import game
from desktop_case import DefaultTimeout, DesktopCase
from game import Field, choose


class XSessionCase(DesktopCase):
    def start_stack(self):
        """Xvfb, openbox and PulseAudio; returns the sound server."""
        self.session.start_x_server()
        self.session.start_window_manager()
        return self.session.start_sound_server()

    def start_game(self):
        """Starts the program and waits for its framed main window and field."""
        self.program_process = game.start_game(self.session, self.program, "xcb")
        pid = self.program_process.pid
        self.main = self.check(lambda: self.screen.shown_window(pid, game.MainTitle), "the main window shows")
        self.main_frame = self.check(lambda: self.screen.frame(self.main), "openbox frames the main window")
        f = self.main_frame
        corner = self.check(lambda: game.find_field(self.screen, f.client_left, f.client_top,
                                                    f.client_width, f.client_height),
                            "the field is drawn in the main window")
        self.field = Field(self.screen, *corner)
        return self.program_process

    def shown_window(self, title, what, timeout=DefaultTimeout):
        pid = self.program_process.pid
        return self.check(lambda: self.screen.shown_window(pid, title), what, timeout)

    def close_through_farewell(self):
        """"Konec", then "OK" of the farewell box: the program ends with exit code 0."""
        program = self.program_process
        choose(self.check, self.screen, self.field, 0, entry_downs=2)
        box = self.shown_window(game.FarewellTitle, "\"Konec\" shows the farewell box")
        self.screen.activate(box)
        self.screen.key("Return")
        self.check(lambda: not program.running(), "the farewell box ends the program", game.ExitTimeout)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")
