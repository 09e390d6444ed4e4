"""The lost-mission track: a slow A minor lament, the cello answered by the oboe.

Form: intro (2 bars), the cello's phrase (8), the oboe's echo (4), everything
fading away over the last two bars.
"""

from arrangement import Song
from accompaniment import Performer
import instruments as gm

INTRO_CHORDS = "Am | F"
PHRASE_CHORDS = "Am | F | Dm | E | Am | Dm | Dm:2 E:2 | Am"
ECHO_CHORDS = "F | Dm:2 E:2 | Am | Am"

PHRASE = """
E5:2 C5:1 A4:1 | F5:1.5 E5:.5 D5:1 C5:1 | D5:2 F5:1 A5:1 | B4:2 G#4:2 |
A4:1 C5:1 E5:1 A5:1 | F5:1.5 E5:.5 D5:2 | C5:1 D5:1 B4:2 | A4:4
"""
ECHO = "A4:1.5 G4:.5 F4:1 C5:1 | D5:1 C5:1 B4:1 G#4:1 | A4:4 | -:4"

ARPEGGIO = "0.1.2.3.4.3.2.1."
FADE_DB = -36
HEARTBEAT = {gm.KICK: "x.......o.......", gm.LOW_FLOOR_TOM: "........x......."}


def compose():
    song = Song("Lament", tempo=66)
    play = Performer(song, seed=3)
    cello = song.part("Cello", gm.CELLO, level=0, pan=54, reverb=70)
    oboe = song.part("Oboe", gm.OBOE, level=0, pan=76, reverb=80)
    piano = song.part("Piano", gm.PIANO, level=0, pan=40, reverb=70)
    strings = song.part("Strings", gm.SLOW_STRINGS, level=0, pan=84, reverb=80)
    choir = song.part("Choir", gm.CHOIR, level=0, pan=64, reverb=90)
    bass = song.part("Contrabass", gm.CONTRABASS, level=0)
    timpani = song.part("Timpani", gm.TIMPANI, level=0, reverb=70)
    drums = song.drum_part(level=0, reverb=60)

    progression = " | ".join((INTRO_CHORDS, PHRASE_CHORDS, ECHO_CHORDS))
    play.arpeggio(piano, 1, progression, ARPEGGIO, low=45, velocity=122)
    play.pad(strings, 1, progression, low=52, high=69, velocity=84)
    play.bass(bass, 1, progression, "R---------------", low=28, velocity=104)
    play.pad(choir, 11, ECHO_CHORDS, low=57, high=72, velocity=70)

    play.melody(cello, 3, PHRASE, velocity=118, transpose=-12)
    play.melody(oboe, 11, ECHO, velocity=108)

    play.drums(drums, 3, 10, HEARTBEAT, 96)
    play.drums(drums, 13, 1, {gm.KICK: "x..............."}, 76)
    play.bass(timpani, 14, "Am", "RRRRRRRRRRRRRRRR", low=40, velocity=70)
    song.fade(13, FADE_DB)
    return song
