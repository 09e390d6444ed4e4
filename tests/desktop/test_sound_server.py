"""The game at a PulseAudio server with a null sink, under openbox: the music at
start-up, "bomb.wav" before the first raider, a mission that goes on while the
server is away, the sound back soon after the server returns, and the mission
lost to its end with the failure dialog's story."""

import os
import time
import unittest

import end_dialogs
from game import choose
from recording import wave_envelope
from x_session import HEARD_LEVEL, SOUND_BACK_WITHIN, XSessionCase

BOMB_LIKENESS = 0.8      # correlation of the recorded envelope with bomb.wav's
MISSION_LOST_WITHIN = 180  # a mission lost without a shot takes about 45 s
BRICKS_TAKEN_MEANWHILE = 2  # by the raiders while the server is away


class SoundServerTest(XSessionCase):
    def test_music_bomb_server_restart_and_lost_mission(self):
        sound_server = self.start_stack()
        recorder = self.record("until-the-server-stops")
        started = time.monotonic()
        program = self.start_game()
        field = self.field

        music = self.check(lambda: recorder.first_heard(started, HEARD_LEVEL), "the music at start-up")
        print(f"music heard {music - started:.2f} s after the start, peak {recorder.peak(music, music + 2):.1f} dB")

        chosen = time.monotonic()
        choose(self.check, self.screen, field, 0, entry_downs=1)
        self.check(lambda: field.raider_pixels() > 0, "\"Začít misi\" brings the raiders")
        raider = time.monotonic()
        likeness, bomb = recorder.find(wave_envelope(os.path.join(os.path.dirname(self.program), "bomb.wav")),
                                       chosen, raider)
        print(f"bomb.wav: likeness {likeness:.2f}, {raider - bomb if bomb else float('nan'):.2f} s before the"
              f" raider was seen, peak {recorder.peak(bomb or chosen, raider):.1f} dB")
        self.expect(likeness >= BOMB_LIKENESS and bomb is not None and bomb < raider,
                    f"bomb.wav heard before the first raider stands (likeness {likeness:.2f}; {recorder.wave_path})")

        bricks = field.bricks_standing()
        sound_server.stop()
        recorder.stop()
        self.check(lambda: field.bricks_standing() <= bricks - BRICKS_TAKEN_MEANWHILE,
                   "the raid goes on without the sound server")
        self.expect(program.running(), f"the program runs on without the sound server (see {program.log_path})")

        restarted = time.monotonic()
        self.session.start_sound_server()
        # Recording starts at once, so that parec's own start-up overlaps the game's return.
        recorder = self.record("after-the-server-returns")
        self.check(self.session.playing_streams, "the game's stream at the returned server",
                   4 * SOUND_BACK_WITHIN)
        print(f"the game's stream {time.monotonic() - restarted:.2f} s after the server started again")
        self.expect_heard_again(recorder, restarted)

        self.check_end_dialog(end_dialogs.FAILURE, MISSION_LOST_WITHIN)
        self.close_through_farewell()


if __name__ == "__main__":
    unittest.main()
