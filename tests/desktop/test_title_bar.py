"""The main window's title bar on GNOME Shell as a Wayland compositor, where
Qt's own decoration draws it. Qt 6.8's Adwaita decoration reads its buttons
from the desktop portal's settings; without a portal (none runs on the test's
private session bus) it still shows the close button at the bar's right end,
which closes the window through the farewell box."""

import glob
import os
import unittest

import game
import test_desktop_wayland

# Qt's Adwaita decoration; before Qt 6.8 Qt draws its own on GNOME.
ADWAITA_PLUGIN = "/usr/lib/*/qt6/plugins/wayland-decoration-client/libadwaita.so"
BUTTON_DISCS = {(235, 235, 235), (240, 240, 240), (224, 224, 224)}  # active, inactive, under the pointer
DISC_PIXELS = 150  # of a disc 24 pixels across, besides its symbol
SYMBOL_PIXELS = 10  # dark pixels of the cross on it
CORNER = (80, 48)  # the title bar's right end: width, and height above the menu bar


class GnomeShellTitleBarTest(test_desktop_wayland.WaylandDesktopCase):
    compositor = "gnome-shell"
    socket = "orbidan-desk-gnome-title"

    def close_button(self, field):
        """The middle of the button's disc in the title bar's right end, once
        the disc and its symbol are drawn."""
        width, height = CORNER
        left, top = field.left + game.FieldWidth - width, field.top - game.MENU_BAR_SEARCH - height
        corner = self.screen.grab(left, top, width, height)
        disc = [(x, y) for y in range(height) for x in range(width) if corner.pixel(x, y) in BUTTON_DISCS]
        if len(disc) < DISC_PIXELS or corner.count(game.is_ink) < SYMBOL_PIXELS:
            return None
        return (left + sum(x for x, _ in disc) // len(disc), top + sum(y for _, y in disc) // len(disc))

    def test_close_button_without_portal(self):
        if not glob.glob(ADWAITA_PLUGIN):
            raise unittest.SkipTest("no Adwaita decoration: Qt before 6.8 draws its own title bar on GNOME")
        self.session.env["XDG_CURRENT_DESKTOP"] = "GNOME"  # as in a GNOME session, where Qt takes Adwaita
        field = self.start_desktop()
        x, y = self.check(lambda: self.close_button(field), "the close button at the title bar's right end")
        print(f"close button at {x},{y}")
        self.screen.save_screenshot(os.path.join(self.folder, "title-bar.png"))
        program = self.program_process
        self.screen.move_pointer(x - 2, y)
        self.screen.click(x, y)
        self.polls = 0
        self.check(lambda: not self.answer_farewell(program), "the close button's farewell box ends the program",
                   game.EXIT_TIMEOUT)
        self.expect_equal(program.exit_code(), 0, f"the program's exit code (see {program.log_path})")


if __name__ == "__main__":
    unittest.main()
