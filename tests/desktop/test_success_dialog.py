"""The success dialog under openbox, shown over the main window by a program
built on the game's windows (a won mission takes 999 hits): it stands at its
place with its story, and "OK" closes it."""

import os
import unittest

import end_dialogs
from x_session import XSessionCase


class SuccessDialogTest(XSessionCase):
    program_with_success = os.environ.get("ORBIDAN_SUCCESS_DIALOG_PROGRAM", "")

    def test_story_place_and_ok(self):
        self.start_windows_stack()
        self.start_game(self.program_with_success)
        self.check_end_dialog(end_dialogs.SUCCESS)
        self.close_through_farewell()


if __name__ == "__main__":
    unittest.main()
