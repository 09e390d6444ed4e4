"""The help track: a calm G major piece of flute and vibraphone over electric piano.

Form: intro (2 bars), tune A on the flute (8), tune B on the vibraphone (8),
a closing cadence (2).
"""

from arrangement import Song
from accompaniment import Performer
import instruments as gm

INTRO_CHORDS = "Gmaj7 | Em7"
A_CHORDS = "Gmaj7 | Em7 | Cmaj7 | D | Gmaj7 | Bm7 | Cmaj7 | Am7:2 D:2"
B_CHORDS = "Em7 | Cmaj7 | Gmaj7 | D | Em7 | Cmaj7 | Am7 | D7"
CODA_CHORDS = "Am7:2 D7:2 | Gmaj7"

TUNE_A = """
B4:1.5 A4:.5 B4:1 D5:1 | G5:2 E5:1 D5:1 | E5:1.5 D5:.5 C5:1 B4:1 | A4:2 F#4:1 A4:1 |
B4:1.5 A4:.5 B4:1 D5:1 | F#5:2 D5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | A4:1 C5:1 D5:2
"""
TUNE_B = """
G5:1.5 F#5:.5 E5:1 B4:1 | C5:1 E5:1 G5:2 | F#5:1 G5:1 D5:2 | F#5:1 E5:1 D5:2 |
B4:1 E5:1 G5:1 B5:1 | G5:1.5 E5:.5 C5:2 | C5:1 B4:1 A4:1 E5:1 | D5:2 C5:1 A4:1
"""
CODA = "C5:2 A4:1 F#4:1 | G4:4"

ARPEGGIO = "0.1.2.3.4.3.2.1."
BASS = "R-------5-------"
BRUSHES = {gm.RIDE: "x...x...x...x...", gm.KICK: "x.........x.....", gm.SIDE_STICK: "............o..."}
BRUSHES_SHAKEN = {**BRUSHES, gm.CABASA: "o.x.o.x.o.x.o.x."}


def compose():
    song = Song("Help", tempo=76)
    play = Performer(song, seed=2)
    flute = song.part("Flute", gm.FLUTE, level=0, pan=70, reverb=80)
    clarinet = song.part("Clarinet", gm.CLARINET, level=0, pan=80, reverb=80)
    vibes = song.part("Vibraphone", gm.VIBRAPHONE, level=0, pan=54, reverb=80)
    piano = song.part("Electric piano", gm.ELECTRIC_PIANO, level=0, pan=44, reverb=70, chorus=40)
    pad = song.part("Pad", gm.WARM_PAD, level=0, pan=84, reverb=80)
    bass = song.part("Bass", gm.ACOUSTIC_BASS, level=0)
    drums = song.drum_part(level=0, reverb=50)

    progression = " | ".join((INTRO_CHORDS, A_CHORDS, B_CHORDS, CODA_CHORDS))
    play.arpeggio(piano, 1, progression, ARPEGGIO, low=48, velocity=100)
    play.pad(pad, 1, progression, low=55, high=71, velocity=62)
    play.bass(bass, 1, progression, BASS, low=31, velocity=118)

    play.melody(flute, 3, TUNE_A, velocity=116)
    play.melody(clarinet, 3, TUNE_A, velocity=92, transpose=-12)
    play.melody(vibes, 11, TUNE_B, velocity=118)
    play.melody(flute, 11, TUNE_B, velocity=84)
    play.melody(flute, 19, CODA, velocity=112)
    play.melody(clarinet, 19, CODA, velocity=88, transpose=-12)

    play.drums(drums, 3, 8, BRUSHES, 90)
    play.drums(drums, 11, 8, BRUSHES_SHAKEN, 94)
    play.drums(drums, 19, 1, BRUSHES, 86)
    play.drums(drums, 20, 1, {gm.RIDE: "x...............", gm.KICK: "x..............."}, 86)
    return song
