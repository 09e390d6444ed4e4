"""A test of the game on X under a window manager (openbox unless the test
says), with a PulseAudio server: the steps that every such test takes to start
the game, find its field and end it."""

import os

import game
from recording import Recorder
from desktop_case import DEFAULT_TIMEOUT, DesktopCase
from end_dialogs import StoryInk
from game import Field, choose


HEARD_LEVEL = -50.0    # dB full scale; the null sink's monitor is exact zeros in silence
SOUND_BACK_WITHIN = 5.0  # seconds after the sound server starts again
OVERVIEW_ESCAPE_EVERY = 20  # polls between two presses of Escape
UNSHOWN_LOOK_EVERY = 40  # polls between two looks at a main window that the screen does not show
MENU_BAR_POINT = (10, 10)  # on "Hra", in the client area


def inside(frame, corner):
    """Whether the field at this corner lies wholly in the frame's client area."""
    left, top = corner
    return (frame.client_left <= left and left + game.FieldWidth <= frame.client_left + frame.client_width
            and frame.client_top <= top and top + game.FieldHeight <= frame.client_top + frame.client_height)


class XSessionCase(DesktopCase):
    window_manager = "openbox"

    def start_stack(self):
        """Xvfb, the window manager and PulseAudio; returns the sound server."""
        self.session.start_x_server()
        self.session.start_window_manager(self.window_manager)
        return self.session.start_sound_server()

    def start_windows_stack(self):
        """Xvfb, the window manager and, where the machine has it, PulseAudio."""
        self.session.start_x_server()
        self.session.start_window_manager(self.window_manager)
        self.session.start_sound_server_where_installed()

    def record(self, name):
        """Records the null sink's monitor into <name>.wav of the test's folder."""
        recorder = Recorder(self.session.env, self.session.SINK_NAME, os.path.join(self.folder, name + ".wav"))
        self.addCleanup(recorder.stop)
        self.check(recorder.recording, "parec records the sink's monitor")
        return recorder

    def expect_heard_again(self, recorder, restarted):
        """The game heard within SOUND_BACK_WITHIN of the server's restart; returns when."""
        back = self.check(lambda: recorder.first_heard(restarted, HEARD_LEVEL),
                          "the game heard after the server starts again", 4 * SOUND_BACK_WITHIN)
        print(f"sound back {back - restarted:.2f} s after the server started again,"
              f" peak {recorder.peak(back, back + 2):.1f} dB")
        self.expect(back - restarted <= SOUND_BACK_WITHIN,
                    f"the game heard within {SOUND_BACK_WITHIN:g} s after the server starts again"
                    f" (took {back - restarted:.2f} s; {recorder.wave_path})")
        return back

    def start_game(self, program=None, natural_size=True):
        """Starts the program (or another one built on the game's windows) in
        the game's folder and waits for its framed main window and field (at
        its natural size unless the window is scaled)."""
        self.program_process = game.start_game(self.session, program or self.program, "xcb",
                                               folder=os.path.dirname(self.program))
        pid = self.program_process.pid
        self.main = self.check(lambda: self.screen.shown_window(pid, game.MAIN_TITLE), "the main window shows")
        self.check(lambda: self.screen.frame(self.main), f"{self.window_manager} frames the main window")
        self.polls, self.last_seen = 0, None
        self.main_frame, self.field = self.check(
            lambda: self.leave_overview() or self.redraw_unshown() or self.settled_field(natural_size),
            "the field is drawn in the main window, at rest")
        return self.program_process

    def settled_field(self, natural_size):
        """The main window's frame and its field (at its natural size) inside
        its client area, once both stand where they stood at the last look:
        window managers frame and place a new window in steps (KWin gives
        the frame's extents before it moves the window) and may show it
        scaled down in an overview (GNOME Shell)."""
        frame = self.screen.frame(self.main)
        corner = frame and game.find_field(self.screen, frame.client_left, frame.client_top,
                                           frame.client_width, frame.client_height)
        field = corner and Field(self.screen, *corner)
        natural = field and (field.at_natural_size() or not natural_size)
        seen = (frame, corner) if field and inside(frame, corner) and natural else None
        settled, self.last_seen = seen and seen == self.last_seen, seen
        return (frame, field) if settled else None

    def redraw_unshown(self):
        """Under mutter on Xvfb's software rendering, a window whose first
        picture comes late (the sanitizer build under load) may stay black
        on the screen while the window itself holds the whole picture, until
        it draws anything again. Now and then, when the screen shows no field
        in the client area but the window's own picture has it, the pointer
        crosses the menu bar, whose captions the game then draws anew."""
        if self.polls % UNSHOWN_LOOK_EVERY or not (frame := self.screen.frame(self.main)):
            return
        area = (frame.client_left, frame.client_top, frame.client_width, frame.client_height)
        held = self.screen.window_picture(self.main, frame.client_width, frame.client_height)
        if game.find_field(self.screen, *area) or not game.holds_field(held):
            return
        print(f"{self.window_manager} shows the main window without the picture it holds; the pointer crosses"
              " its menu bar")
        self.screen.move_pointer(frame.client_left + MENU_BAR_POINT[0], frame.client_top + MENU_BAR_POINT[1])
        self.screen.move_pointer(frame.client_left + frame.client_width // 2,
                                 frame.client_top + frame.client_height // 2)

    def leave_overview(self):
        """GNOME Shell starts in its overview, which shows the windows
        scaled down; Escape, pressed now and then, leaves it."""
        self.polls += 1
        if self.window_manager == "gnome-shell" and self.polls % OVERVIEW_ESCAPE_EVERY == 0:
            self.screen.key("Escape")

    def shown_window(self, title, what, timeout=DEFAULT_TIMEOUT):
        pid = self.program_process.pid
        return self.check(lambda: self.screen.shown_window(pid, title), what, timeout)

    def check_end_dialog(self, dialog, timeout=DEFAULT_TIMEOUT):
        """The dialog shows in front at its place with every line of its story,
        and "OK" closes it."""
        window = self.shown_window(dialog.title, f"the dialog \"{dialog.title.strip()}\" shows", timeout)
        frame = self.check(lambda: self.screen.frame(window), f"{self.window_manager} frames the dialog")
        print(f"{dialog.title.strip()}: outer frame at {frame.outer_left},{frame.outer_top}")
        self.expect_equal(self.screen.transient_for(window), self.main, "the dialog's transient parent")
        self.expect_equal((frame.outer_left, frame.outer_top), dialog.outer_corner, "the dialog's outer corner")
        self.check(lambda: self.screen.topmost_of([self.main, window]) == window, "the dialog in front")
        self.check(lambda: StoryInk(self.screen, frame, dialog), "every line of the story is drawn")
        self.screen.click(frame.client_left + dialog.ok_middle[0], frame.client_top + dialog.ok_middle[1])
        self.check(lambda: not self.screen.viewable(window), "\"OK\" closes the dialog")

    def close_through_farewell(self):
        """"Konec", then "OK" of the farewell box: the program ends with exit code 0."""
        program = self.program_process
        choose(self.check, self.screen, self.field, 0, entry_downs=2)
        box = self.shown_window(game.farewell_title(program.argv[0]), "\"Konec\" shows the farewell box")
        self.expect_equal(self.screen.transient_for(box), self.main, "the farewell box's transient parent")
        self.check(lambda: self.screen.topmost_of([self.main, box]) == box, "the farewell box in front")
        self.screen.activate(box)
        self.screen.key("Return")
        self.check(lambda: not program.running(), "the farewell box ends the program", game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")
