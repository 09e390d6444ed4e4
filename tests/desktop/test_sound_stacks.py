"""The game on the sound stacks a player may have, under openbox: PipeWire with
WirePlumber and its PulseAudio service, and SDL's own PipeWire output, each
restarted mid-mission; a PulseAudio server that starts only after the game; and
the game's stream as the volume control names it."""

import time
import unittest

from game import choose
from x_session import HEARD_LEVEL, XSessionCase

# Seconds from a late server's answer to the game's stream there: a try a
# second, a look at the clock every 0.25 s, and an opening on a loaded machine.
GAME_BACK_WITHIN = 2.5
HEARD_WITHIN = 0.5  # seconds from the recording's first block to the game heard in it
BRICKS_TAKEN_MEANWHILE = 2  # by the raiders while the server is away
STREAM_NAMED = {
    "application.name": '"ORBIDAN"',
    "media.name": '"Hudba a zvuky"',
    "media.role": '"game"',
    "application.icon_name": '"cz.orbidan.orbidan"',
}


class SoundStackTest(XSessionCase):
    def test_pipewire_restarted_mid_mission(self):
        self.start_desktop()
        self.session.start_session_bus()
        self.restart_mid_mission(self.session.start_pipewire())

    def test_sdl_pipewire_output_restarted_mid_mission(self):
        self.start_desktop()
        self.session.start_session_bus()
        self.session.env["SDL_AUDIODRIVER"] = "pipewire"
        self.restart_mid_mission(self.session.start_pipewire())

    def test_server_that_starts_after_the_game(self):
        self.start_desktop()
        program = self.start_game()
        self.check(lambda: "no sound device" in self.game_said(), "the game says it goes on without sound")
        self.session.start_sound_server()
        answered = time.monotonic()
        stream = self.check(lambda: self.session.playing_streams() and time.monotonic(),
                            "the game's stream at the late server")
        # The recording starts only now, so its own start (Recorder.began) is
        # not counted against the game.
        recorder = self.record("after-the-server-starts")
        began = recorder.began()
        back = self.check(lambda: recorder.first_heard(began, HEARD_LEVEL), "the game heard once the server is up")
        print(f"the game's stream {stream - answered:.2f} s after the late server answered; the recording's first"
              f" block {began - answered:.2f} s after it, the game heard {back - began:.2f} s after that")
        self.expect(stream - answered <= GAME_BACK_WITHIN,
                    f"the game's stream within {GAME_BACK_WITHIN:g} s after the late server answers"
                    f" (took {stream - answered:.2f} s)")
        self.expect(back - began <= HEARD_WITHIN,
                    f"the game heard within {HEARD_WITHIN:g} s of the recording's first block"
                    f" (took {back - began:.2f} s; {recorder.wave_path})")
        self.expect_stream_named()
        self.expect(program.running(), f"the program runs on (see {program.log_path})")
        self.close_through_farewell()

    def game_said(self):
        with open(self.session.log_path("orbidan"), errors="replace") as log:
            return log.read()

    def start_desktop(self):
        self.session.start_x_server()
        self.session.start_window_manager()

    def restart_mid_mission(self, servers):
        """The music at start, a mission that goes on while the servers are away,
        and the game heard soon after they are back."""
        recorder = self.record("until-the-server-stops")
        started = time.monotonic()
        program = self.start_game()
        self.check(lambda: recorder.first_heard(started, HEARD_LEVEL), "the music at start-up")
        self.expect_stream_named()
        field = self.field
        choose(self.check, self.screen, field, 0, entry_downs=1)
        self.check(lambda: field.raider_pixels() > 0, "\"Začít misi\" brings the raiders")

        bricks = field.bricks_standing()
        recorder.stop()
        for server in reversed(servers):
            server.stop()
        self.check(lambda: field.bricks_standing() <= bricks - BRICKS_TAKEN_MEANWHILE,
                   "the raid goes on without the sound server")
        restarted = time.monotonic()
        self.session.start_pipewire()
        answered = time.monotonic()
        recorder = self.record("after-the-server-returns")
        back = self.expect_heard_again(recorder, restarted)
        print(f"sound back {back - answered:.2f} s after the servers answered")
        self.expect(program.running(), f"the program runs on (see {program.log_path})")
        self.close_through_farewell()

    def expect_stream_named(self):
        properties = self.check(lambda: self.session.stream_properties().get("application.name") and
                                self.session.stream_properties(), "the game's stream at the sound server")
        named = {key: properties.get(key) for key in STREAM_NAMED}
        self.expect_equal(named, STREAM_NAMED, "the game's stream in the volume control")


if __name__ == "__main__":
    unittest.main()
