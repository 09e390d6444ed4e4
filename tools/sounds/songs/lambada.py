"""The won-mission track: a bright C major dance on a Latin beat.

Form: intro on the groove (4 bars), tune A on the steel drums (8), tune B on
two trumpets over the saxophone (8), both with brass stabs, a closing run to the
final chord (4).
"""

from arrangement import Song
from accompaniment import Performer
import instruments as gm

INTRO_CHORDS = "C | Am | F | G7"
A_CHORDS = "C | F | G7 | C | Am | F | G7 | C"
B_CHORDS = "F | G | Em | Am | Dm | G | C | G7"
END_CHORDS = "C | F:2 G:2 | C"
FINAL_CHORD = "C"

TUNE_A = """
E5:.5 G5:1 E5:.5 C5:.5 D5:.5 E5:1 | F5:.5 A5:1 F5:.5 C5:1 r:1 |
D5:.5 G5:1 F5:.5 E5:.5 D5:.5 B4:1 | C5:1.5 E5:.5 G5:1 r:1 |
A5:.5 C6:1 A5:.5 E5:.5 G5:.5 A5:1 | F5:.5 A5:1 F5:.5 C5:1 D5:1 |
B4:.5 D5:1 F5:.5 G5:.5 F5:.5 D5:1 | E5:.5 C5:1.5 r:2
"""
TUNE_B = """
r:.5 A5:.5 A5:.5 G5:.5 A5:1 C6:1 | r:.5 B5:.5 B5:.5 A5:.5 B5:1 D6:1 |
r:.5 G5:.5 G5:.5 F5:.5 G5:1 B5:1 | C6:1.5 B5:.5 A5:2 |
r:.5 F5:.5 F5:.5 E5:.5 F5:1 A5:1 | r:.5 G5:.5 G5:.5 F5:.5 G5:1 B5:1 |
C6:1.5 G5:.5 E5:1 G5:1 | F5:.5 G5:1 F5:.5 D5:.5 B4:.5 G4:1
"""
ENDING = """
E5:.5 G5:1 E5:.5 C5:.5 D5:.5 E5:1 | F5:.5 A5:1 F5:.5 D5:.5 E5:.5 F5:.5 G5:.5 |
C6:1.5 G5:.5 E5:.5 G5:.5 C6:1
"""
FINAL = "-:4"

BASS = "R-----5---8-5---"
PIANO = "x..x..x...x.x..."
GUITAR = "..x-..x-..x-..x-"
STABS = "......x.....x-.."
LATIN = {
    gm.KICK: "x..x..x.x..x..x.",
    gm.SIDE_STICK: "....x.......x...",
    gm.MARACAS: "xoxoxoxoxoxoxoxo",
    gm.MUTE_HIGH_CONGA: "x.......x.......",
    gm.OPEN_HIGH_CONGA: "......xx......x.",
    gm.LOW_CONGA: "...x.......x....",
}
CRASH = {gm.CRASH: "X..............."}
TOM_FILL = {gm.HIGH_TOM: "........x.x.....", gm.LOW_MID_TOM: "............x.x.", gm.LOW_FLOOR_TOM: "..............XX"}
FINAL_HIT = {gm.CRASH: "X...............", gm.KICK: "X..............."}


def compose():
    song = Song("Fiesta", tempo=126)
    play = Performer(song, seed=4)
    steel = song.part("Steel drums", gm.STEEL_DRUMS, level=0, pan=44, reverb=50)
    steel_unison = song.part("Steel drums in unison", gm.STEEL_DRUMS, level=0, pan=64, reverb=50)
    marimba = song.part("Marimba", gm.MARIMBA, level=0, pan=84, reverb=50)
    trumpet = song.part("Trumpet", gm.TRUMPET, level=0, pan=54, reverb=50)
    second_trumpet = song.part("Second trumpet", gm.TRUMPET, level=0, pan=64, reverb=50)
    sax = song.part("Alto sax", gm.ALTO_SAX, level=0, pan=76, reverb=50)
    piano = song.part("Piano", gm.PIANO, level=0, pan=30)
    guitar = song.part("Guitar", gm.NYLON_GUITAR, level=0, pan=98)
    brass = song.part("Brass", gm.BRASS, level=0, pan=64)
    bass = song.part("Bass", gm.FINGERED_BASS, level=0)
    drums = song.drum_part(level=0)

    progression = " | ".join((INTRO_CHORDS, A_CHORDS, B_CHORDS, END_CHORDS))
    play.comp(piano, 1, progression, PIANO, low=55, high=72, velocity=112)
    play.comp(guitar, 1, progression, GUITAR, low=52, high=67, velocity=104)
    play.bass(bass, 1, progression, BASS, low=31, velocity=120)
    play.comp(brass, 5, " | ".join((A_CHORDS, B_CHORDS)), STABS, low=55, high=72, velocity=96)
    play.pad(brass, 24, FINAL_CHORD, low=55, high=72, velocity=120)
    play.pad(piano, 24, FINAL_CHORD, low=55, high=72, velocity=116)
    play.bass(bass, 24, FINAL_CHORD, "R---------------", low=31, velocity=124)

    # The leads sound on two channels in unison: one channel of steel drums or trumpet, even
    # at full volume and velocity, would sit under the band. The doublings stay below them.
    play.melody(steel, 5, TUNE_A, velocity=127)
    play.melody(steel_unison, 5, TUNE_A, velocity=127)
    play.melody(marimba, 5, TUNE_A, velocity=112, transpose=-12)
    play.melody(sax, 5, TUNE_A, velocity=84)
    play.melody(trumpet, 13, TUNE_B, velocity=124)
    play.melody(second_trumpet, 13, TUNE_B, velocity=104)
    play.melody(sax, 13, TUNE_B, velocity=96, transpose=-12)
    play.melody(steel, 21, ENDING + "|" + FINAL, velocity=127)
    play.melody(trumpet, 21, ENDING + "|" + FINAL, velocity=118)

    play.drums(drums, 1, 23, LATIN, 110)
    for bar in (4, 12, 20):
        play.drums(drums, bar, 1, TOM_FILL, 100)
    for bar in (5, 13, 21):
        play.drums(drums, bar, 1, CRASH, 100)
    play.drums(drums, 24, 1, FINAL_HIT, 108)
    return song
