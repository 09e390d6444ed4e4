"""The game started where no display answers: DISPLAY unset, DISPLAY naming a
display that no X server has, no Wayland compositor at the socket. It says so in one
line that names the display it tried, and ends with exit status 3 (the manual
page's), not with Qt's abort."""

import os
import signal
import subprocess
import unittest

from desktop_case import DEFAULT_TIMEOUT, DesktopCase

NO_DISPLAY_EXIT_CODE = 3
LINE_START = "orbidan: could not connect to a display; tried "


def unused_display():
    """A display number whose socket no X server listens on, neither in
    /tmp/.X11-unix nor as an abstract socket (which chroots share). A display
    of a stopped server could be taken again by another test meanwhile."""
    with open("/proc/net/unix") as sockets:
        listening = sockets.read()
    number = next(n for n in range(65000, 64000, -1)
                  if f"/tmp/.X11-unix/X{n}\n" not in listening and not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    return f":{number}"


class NoDisplayTest(DesktopCase):
    def run_game(self, **settings):
        env = {key: value for key, value in self.session.env.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(SDL_AUDIODRIVER="dummy", **settings)
        return subprocess.run([self.program], env=env, cwd=os.path.dirname(self.program), stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=DEFAULT_TIMEOUT)

    def test_no_display_one_line_and_status(self):
        gone = unused_display()
        cases = [
            ("DISPLAY unset", dict(QT_QPA_PLATFORM="xcb"), "X11 display none (DISPLAY unset)"),
            ("DISPLAY names no X server", dict(QT_QPA_PLATFORM="xcb", DISPLAY=gone),
             f"X11 display DISPLAY \"{gone}\""),
            ("no compositor at the Wayland socket", dict(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="orbidan-none-30"),
             "Wayland display WAYLAND_DISPLAY \"orbidan-none-30\""),
        ]
        for name, settings, tried in cases:
            with self.subTest(name):
                result = self.run_game(**settings)
                errors = result.stderr.decode(errors="replace")
                print(f"{name}: exit {result.returncode}, standard error {errors!r}")
                self.assertNotEqual(result.returncode, -signal.SIGABRT, f"{name}: Qt's abort")
                self.assertEqual(result.returncode, NO_DISPLAY_EXIT_CODE, f"{name}: the exit status")
                self.assertEqual(errors.splitlines(), [LINE_START + tried], f"{name}: the one line")


if __name__ == "__main__":
    unittest.main()
