"""The Debian package installed as a player installs it, with apt-get, on this
system: the installed command starts the game, whose music is heard at the
sound server from start-up on, and "Konec" ends it. The package is the one
ORBIDAN_PACKAGE names, such as a package built on another Debian release; it
is removed again at the end. The test changes the system, so it runs only as
root and only where orbidan is not installed yet: in a chroot made for tests."""

import os
import subprocess
import time
import unittest

from recording import Recorder
from x_session import XSessionCase

PACKAGE = os.environ.get("ORBIDAN_PACKAGE", "")
INSTALLED_COMMAND = "/usr/games/orbidan"
HEARD_LEVEL = -50.0   # dB full scale; the null sink's monitor is exact zeros in silence
MUSIC_GOES_ON = 5.0    # seconds after it is first heard, longer than any effect at start-up


def installed():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "orbidan"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return result.returncode == 0 and b"install ok installed" in result.stdout


def apt_get(folder, *arguments):
    with open(os.path.join(folder, "apt-get.log"), "ab") as log:
        subprocess.run(["apt-get", "-y", "-q", *arguments], env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"),
                       stdout=log, stderr=subprocess.STDOUT, check=True)


@unittest.skipUnless(PACKAGE, "ORBIDAN_PACKAGE names no package to install")
@unittest.skipUnless(os.geteuid() == 0, "installing a package takes root")
class InstalledPackageTest(XSessionCase):
    def setUp(self):
        if installed():
            self.skipTest("orbidan is installed on this system already; it is left alone")
        self.program = INSTALLED_COMMAND
        folder = os.path.join(self.output_root, self.id().split(".")[-1] + "-install")
        os.makedirs(folder, exist_ok=True)
        self.addCleanup(lambda: installed() and apt_get(folder, "remove", "--purge", "orbidan"))
        apt_get(folder, "install", os.path.abspath(PACKAGE))
        super().setUp()

    def test_installed_game_plays_its_music(self):
        self.start_stack()
        recorder = Recorder(self.session.env, self.session.SINK_NAME, os.path.join(self.folder, "music.wav"))
        self.addCleanup(recorder.stop)
        self.check(recorder.recording, "parec records the sink's monitor")
        started = time.monotonic()
        self.start_game()
        music = self.check(lambda: recorder.first_heard(started, HEARD_LEVEL), "the music at start-up")
        print(f"music heard {music - started:.2f} s after the start")
        self.check(lambda: recorder.first_heard(music + MUSIC_GOES_ON, HEARD_LEVEL),
                   f"the music still heard {MUSIC_GOES_ON:g} s later")
        self.close_through_farewell()


if __name__ == "__main__":
    unittest.main()
