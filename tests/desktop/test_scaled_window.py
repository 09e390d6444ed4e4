"""The main window scaled on X11, under each window manager of the suite: at
1.25, 1.5 and 2, set by the player (QT_SCALE_FACTOR) or by the desktop
(Xft.dpi among the X resources, as GNOME and Plasma set it), the window is a
whole number of device pixels, the field fills it to its bottom edge with no
seam under the ground and no row lost, and the size hints that the game gives
the window manager fit its fixed size, so that no window manager rounds it to
another."""

import os
import re
import subprocess
import unittest

import game
import scaled
from desktop_case import DesktopCase
from servers import Session, command_output
from x11 import Screen
from x_session import OVERVIEW_ESCAPE_EVERY, XSessionCase

NATURAL_DPI = 96
SCREEN_SIZE = "1280x1024x24"
WAYLAND_SIZE = (1920, 1200)  # room for the window at twice its size under the compositor's scale 2
PAINT_TIMEOUT = 15  # the field is drawn already; a scaled frame may follow the first


def size_hints(env, window):
    """WM_NORMAL_HINTS' sizes as {"minimum": (w, h), "resize increment": ...}."""
    hints = command_output(["xprop", "-id", str(window), "WM_NORMAL_HINTS"], env)
    return {name: (int(w), int(h)) for name, w, h in
            re.findall(r"program specified ([a-z ]+?): (-?\d+) by (-?\d+)", hints)}


def fitting_sizes(hints, size):
    """Whether the size is one that the hints allow: within the minimum and
    maximum, and a whole number of increments from the base (ICCCM: the
    minimum where no base is given)."""
    base = hints.get("base size", hints.get("minimum size", (0, 0)))
    increment = hints.get("resize increment", (1, 1))
    return all(hints.get("minimum size", size)[i] <= size[i] <= hints.get("maximum size", size)[i]
               and (size[i] - base[i]) % max(1, increment[i]) == 0 for i in (0, 1))


class ScaledWindowCase(XSessionCase):
    """Each scale, each way, in one session of the window manager, on a
    screen where the window at twice its size stands whole."""

    def start_windows_stack(self):
        self.session.start_x_server(SCREEN_SIZE)
        self.session.start_window_manager(self.window_manager)
        self.session.start_sound_server_where_installed()

    def start_scaled(self, how, scale):
        """The game at a scale, set through QT_SCALE_FACTOR or Xft.dpi."""
        env = self.session.env
        if how == "QT_SCALE_FACTOR":
            env["QT_SCALE_FACTOR"] = str(scale)
        else:
            self.set_resources(f"Xft.dpi:\t{round(NATURAL_DPI * scale)}\n")
        try:
            return self.start_game(natural_size=False)
        finally:
            env.pop("QT_SCALE_FACTOR", None)
            self.set_resources(None)

    def set_resources(self, resources):
        """The X resources that xrdb would set, on the root window."""
        argv = (["xprop", "-root", "-remove", "RESOURCE_MANAGER"] if resources is None else
                ["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources])
        subprocess.run(argv, env=self.session.env, check=True)

    def test_whole_device_pixels(self):
        self.start_windows_stack()
        program = self.start_game()
        natural = self.field.grab()
        program.stop()
        for scale in scaled.SCALES:
            for how in ("QT_SCALE_FACTOR", "Xft.dpi"):
                with self.subTest(f"{how} {scale}"):
                    program = self.start_scaled(how, scale)
                    try:
                        self.check_scaled(natural, scale, f"{how}-{scale}")
                    finally:
                        program.stop()

    def check_scaled(self, natural, scale, name):
        frame = self.main_frame
        width, height = frame.client_width, frame.client_height
        hints = size_hints(self.session.env, self.main)
        field_top = self.field.top - frame.client_top
        self.screen.save_screenshot(os.path.join(self.folder, f"{name}.png"))
        print(f"{name}: client area {width} x {height}, field from row {field_top}, hints {hints}")

        def grab():
            return self.screen.grab(frame.client_left, self.field.top, width, height - field_top)

        self.check(lambda: not scaled.wrong_rows(natural, grab(), scale),
                   "every device row of the wall and the ground shows a row of the field", PAINT_TIMEOUT)
        self.check(lambda: (lambda picture: scaled.last_row_is_ground(natural, picture, picture.height - 1))(grab()),
                   "the client area's last row shows the ground, no seam under it", PAINT_TIMEOUT)

        self.expect(fitting_sizes(hints, (width, height)),
                    f"the size hints {hints} fit the client area {width} x {height}")
        self.expect_equal((width, height - field_top),
                          (scaled.device_length(game.FieldWidth, scale), scaled.device_length(game.FieldHeight, scale)),
                          "the field's size in device pixels, down to the client area's bottom")
        self.expect(scaled.device_length(round(height / scale), scale) == height,
                    f"the client area's height {height} a whole number of pixels at the scale {scale}")


class OpenboxScaledTest(ScaledWindowCase):
    window_manager = "openbox"


class MutterScaledTest(ScaledWindowCase):
    window_manager = "mutter"


class KWinX11ScaledTest(ScaledWindowCase):
    window_manager = "kwin_x11"


class Xfwm4ScaledTest(ScaledWindowCase):
    window_manager = "xfwm4"


if __name__ == "__main__":
    unittest.main()


class WaylandScaledCase(DesktopCase):
    """The game as a native Wayland client, scaled by QT_SCALE_FACTOR on a
    compositor at scale 1 and by the compositor's own scale, one session
    each; the field read from the compositor's output in the X server. The
    window's bottom edge is not to be seen there (Qt's decorations draw a
    border of the window's own grey under it): every row of the wall and the
    ground down to the last is checked."""
    compositor = None
    socket = None
    compositor_scales = ()  # the compositor's own scales that it draws its clients at, pixel for pixel

    def setUp(self):
        if self.compositor is None:
            raise unittest.SkipTest("the cases of every compositor, run by each compositor's class")
        super().setUp()

    def start_session(self, scale):
        """A session of its own for each compositor scale; the screen reads it."""
        session = self.session
        if scale != 1:
            session = Session(os.path.join(self.folder, f"compositor-{scale}"))
            self.addCleanup(session.stop_all)
            self.screen = Screen(session.env)
        session.start_x_server("x".join(map(str, WAYLAND_SIZE)) + "x24")
        self.screen.move_pointer(WAYLAND_SIZE[0] - 1, WAYLAND_SIZE[1] - 1)
        if self.compositor == "gnome-shell":
            session.env["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"] = str(scale)
            session.start_gnome_shell_wayland(self.socket, WAYLAND_SIZE)
        else:
            session.start_kwin_wayland(self.socket, WAYLAND_SIZE, scale)
        return session

    def start_game(self, session, scale, **env):
        """The game, once its field stands at the same place twice in a row."""
        session.env.update(env)
        program = game.start_game(session, self.program, "wayland")
        for name in env:
            session.env.pop(name)
        self.addCleanup(program.stop)
        self.polls, self.last_corner = 0, None
        corner = self.check(lambda: self.settled_corner(scale), f"the field shows on {self.compositor}")
        return program, corner

    def settled_corner(self, scale):
        """The field's corner once the field stands at its scale (GNOME Shell
        starts in its overview, which shows it smaller, and Escape leaves) at
        the same place as at the poll before."""
        self.polls += 1
        if self.compositor == "gnome-shell" and self.polls % OVERVIEW_ESCAPE_EVERY == 1:
            self.screen.key("Escape")
        corner = game.find_field(self.screen, 0, 0, *WAYLAND_SIZE)
        settled = corner if corner and corner == self.last_corner and self.at_scale(corner, scale) else None
        self.last_corner = corner
        return settled

    def at_scale(self, corner, scale):
        """The sky just above the wall and a brick just under its top, at
        both ends of the field scaled."""
        wall = round(game.WallTop * scale)
        strip = self.screen.grab(corner[0], corner[1] + wall - 3, round(game.FieldWidth * scale), 7)
        return all(strip.pixel(x, 0) == game.AQUA and strip.pixel(x, 6) == game.BRICK_GREY
                   for x in (10, strip.width - 10))

    def grab_field(self, corner, scale):
        return self.screen.grab(*corner, scaled.device_length(game.FieldWidth, scale),
                                scaled.device_length(game.FieldHeight, scale))

    def check_scaled(self, natural, corner, scale, name):
        self.screen.save_screenshot(os.path.join(self.folder, f"{name}.png"))
        rows = scaled.device_length(game.FieldHeight, scale)
        self.check(lambda: not scaled.wrong_rows(natural, self.grab_field(corner, scale), scale),
                   f"{name}: every device row of the wall and the ground shows a row of the field", PAINT_TIMEOUT)
        self.check(lambda: scaled.last_row_is_ground(natural, self.grab_field(corner, scale), rows - 1),
                   f"{name}: the field's last device row shows the ground", PAINT_TIMEOUT)
        print(f"{name}: field at {corner}")

    def test_whole_device_pixels(self):
        session = self.start_session(1)
        program, corner = self.start_game(session, 1)
        natural = self.screen.grab(*corner, game.FieldWidth, game.FieldHeight)
        program.stop()
        for scale in scaled.SCALES:
            with self.subTest(f"QT_SCALE_FACTOR {scale}"):
                program, corner = self.start_game(session, scale, QT_SCALE_FACTOR=str(scale))
                try:
                    self.check_scaled(natural, corner, scale, f"QT_SCALE_FACTOR-{scale}")
                finally:
                    program.stop()
        for scale in self.compositor_scales:
            with self.subTest(f"{self.compositor} at {scale}"):
                session = self.start_session(scale)
                program, corner = self.start_game(session, scale)
                self.check_scaled(natural, corner, scale, f"{self.compositor}-{scale}")


class KWinWaylandScaledTest(WaylandScaledCase):
    compositor = "kwin_wayland"
    socket = "orbidan-desk-kwin-scaled"
    compositor_scales = scaled.SCALES


class GnomeShellWaylandScaledTest(WaylandScaledCase):
    compositor = "gnome-shell"
    socket = "orbidan-desk-gnome-scaled"
    compositor_scales = (2,)  # mutter's fractional scales are an experimental feature, off by default
