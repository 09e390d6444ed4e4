"""A test on real desktop servers. Its session lives in an output folder named
after the test, beside the servers' and the game's logs; every failed check
leaves a screenshot there and names it in the failure message."""

import os
import re
import shutil
import time
import unittest

from servers import Session
from waiting import Timeout, wait_until
from x11 import Screen

# Generous for a loaded 2-core machine and the sanitizer build.
DEFAULT_TIMEOUT = 30


class DesktopCase(unittest.TestCase):
    program = os.environ.get("ORBIDAN_PROGRAM", "")
    output_root = os.environ.get("ORBIDAN_DESKTOP_OUTPUT", os.path.join(os.getcwd(), "desktop-output"))

    def setUp(self):
        if not os.access(self.program, os.X_OK):
            self.fail(f"ORBIDAN_PROGRAM={self.program!r} is not the game's program")
        self.folder = os.path.join(self.output_root, ".".join(self.id().split(".")[-2:]))
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.session = Session(self.folder)
        self.addCleanup(self.session.stop_all)
        self.screen = Screen(self.session.env)
        self.failures = 0
        self.began = time.monotonic()

    def screenshot(self, what):
        self.failures += 1
        name = f"failure-{self.failures}-{re.sub(r'[^a-z0-9]+', '-', what.lower()).strip('-')[:60]}.png"
        return self.screen.save_screenshot(os.path.join(self.folder, name))

    def fail_with_screenshot(self, message):
        self.fail(f"{message}\n  screenshot: {self.screenshot(message)}\n  logs: {self.folder}")

    def check(self, condition, what, timeout=DEFAULT_TIMEOUT):
        """Waits until condition() holds and returns its value."""
        began = time.monotonic()
        try:
            value = wait_until(condition, what, timeout)
        except Timeout as timeout_error:
            self.fail_with_screenshot(str(timeout_error))
        print(f"[{time.monotonic() - self.began:6.2f} s] {what} (waited {time.monotonic() - began:.2f} s)")
        return value

    def expect(self, holds, what):
        if not holds:
            self.fail_with_screenshot(what)

    def expect_equal(self, actual, expected, what):
        if actual != expected:
            self.fail_with_screenshot(f"{what}: {actual!r}, expected {expected!r}")
