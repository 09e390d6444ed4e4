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
from servers import command_output
from x_session import XSessionCase

NATURAL_DPI = 96
SCREEN_SIZE = "1280x1024x24"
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

    def start_stack(self):
        self.session.start_x_server(SCREEN_SIZE)
        self.session.start_window_manager(self.window_manager)
        return self.session.start_sound_server()

    def start_scaled(self, how, scale):
        """The game at a scale, set through QT_SCALE_FACTOR or Xft.dpi."""
        env = self.session.env
        if how == "QT_SCALE_FACTOR":
            env["QT_SCALE_FACTOR"] = str(scale)
        else:
            self.set_resources(f"Xft.dpi:\t{round(NATURAL_DPI * scale)}\n")
        try:
            return self.start_game()
        finally:
            env.pop("QT_SCALE_FACTOR", None)
            self.set_resources(None)

    def set_resources(self, resources):
        """The X resources that xrdb would set, on the root window."""
        argv = (["xprop", "-root", "-remove", "RESOURCE_MANAGER"] if resources is None else
                ["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources])
        subprocess.run(argv, env=self.session.env, check=True)

    def test_whole_device_pixels(self):
        self.start_stack()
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
