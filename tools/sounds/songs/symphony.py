"""The main theme: a driving D minor march that repeats while a mission runs.

Form: intro (4 bars), theme A (8), theme A' (8), lyrical B in F major (8),
bridge building over the ostinato (8), theme A' in full (8). It closes with two
short strokes on the tonic and a beat of silence, so that the game's restart cuts
nothing and the intro's snare and pizzicato drive straight on.
"""

from arrangement import Song
from accompaniment import Performer
import instruments as gm

INTRO_CHORDS = "Dm | Dm | Bb | A"
A_CHORDS = "Dm | C | Bb | A7 | Dm | C | Gm | A"
A2_CHORDS = "Dm | C | Bb | A7 | Dm | Gm | Bb:2 A:2 | Dm"
B_CHORDS = "F | C | Dm | Bb Gm | F | C7 | Bb | A7"
BRIDGE_CHORDS = "Gm | Dm7 | Gm | A | Bb | F | Gm | A7"

INTRO_LINE = "A4:4 | A4:2 D5:2 | D5:2 F5:2 | E5:2 C#5:2"

THEME_OPENING = """
D5:1.5 A4:.5 D5:.5 E5:.5 F5:1 | E5:1.5 C5:.5 G4:2 |
F5:1.5 D5:.5 F5:.5 G5:.5 A5:1 | A5:1 G5:.5 F5:.5 E5:2 |
"""
THEME_A = THEME_OPENING + """
D5:1.5 A4:.5 D5:.5 E5:.5 F5:1 | G5:1.5 F5:.5 E5:.5 D5:.5 C5:1 |
Bb4:1 D5:1 G5:1 F5:.5 E5:.5 | E5:1.5 D5:.5 C#5:1 A4:1
"""
THEME_A2 = THEME_OPENING + """
D5:1.5 A4:.5 D5:.5 E5:.5 F5:1 | G5:1.5 A5:.5 Bb5:1 A5:.5 G5:.5 |
F5:1 E5:1 D5:1 C#5:1 | D5:4
"""
COUNTER_A2 = "A5:4 | G5:4 | Bb5:2 D6:2 | C#6:4 | D6:2 A5:2 | D6:4 | Bb5:2 A5:2 | A5:4"
# The last A' stops short on the tonic, so that the track is silent when it starts again.
THEME_A2_LAST = THEME_A2.replace("D5:4", "D5:1 r:1 D5:.5 r:1.5")
COUNTER_A2_LAST = COUNTER_A2.replace("A5:2 | A5:4", "A5:2 | A5:1 r:1 D6:.5 r:1.5")
A2_LAST_CHORDS = "Dm | C | Bb | A7 | Dm | Gm | Bb:2 A:2"

THEME_B = """
A5:1.5 G5:.5 F5:1 C5:1 | E5:1.5 F5:.5 G5:2 | F5:1.5 E5:.5 D5:1 A5:1 | Bb5:1.5 A5:.5 G5:1 F5:1 |
A5:1.5 Bb5:.5 C6:1 A5:1 | G5:1.5 A5:.5 Bb5:1 G5:1 | F5:1 D5:1 Bb4:1 D5:1 | E5:2 C#5:1 E5:1
"""
BRIDGE = """
G4:1 Bb4:1 D5:2 | C5:1 A4:1 F4:2 | G4:1 Bb4:1 D5:1 G5:1 | F5:1 E5:1 C#5:2 |
D5:1 F5:1 Bb5:2 | A5:1 G5:1 F5:1 C5:1 | D5:1 Bb4:1 G4:1 Bb4:1 | A4:1 C#5:1 E5:1 G5:1
"""

OSTINATO = "R.R.8.R.R.8.5.8."
BASS = "R-------R-------"
HARP = "0.1.2.3.4.3.2.1."
DRIVE = "R-------R---R---"

GROOVE = {
    gm.KICK: "X.......x.x.....",
    gm.SNARE: "....x.......x...",
    gm.CLOSED_HAT: "x.x.x.x.x.x.x.x.",
}
GROOVE_LIFTED = {
    gm.KICK: "X.......x.x.....",
    gm.SNARE: "....x.......x...",
    gm.CLOSED_HAT: "x.xox.xox.xox.xo",
    gm.TAMBOURINE: "....x.......x...",
}
LIGHT = {gm.KICK: "x.......x.......", gm.SIDE_STICK: "....x.......x...", gm.RIDE: "x...x...x...x..."}
MARCH = {gm.KICK: "x.......x.......", gm.LOW_TOM: "x..x..x.x..x..x.", gm.PEDAL_HAT: "..x...x...x...x."}
CRASH = {gm.CRASH: "X...............", gm.KICK: "X..............."}
STROKES = "x---....x-......"
STROKE_DRUMS = {gm.KICK: "X.......X.......", gm.SNARE: "X.......X......."}
INTRO_DRIVE = {gm.SNARE: "o.o.x.o.o.o.x.o.", gm.PEDAL_HAT: "..x...x...x...x."}
INTRO_BUILD = {**INTRO_DRIVE, gm.KICK: "x...x...x...x..."}
INTRO_FILL = {gm.KICK: "x.......x.......", gm.SNARE: "x.o.x.o.xxxxXXXX", gm.PEDAL_HAT: "..x...x........."}
BRIDGE_RISE = {gm.KICK: "x.......x.......", gm.SNARE: "o.o.o.o.x.x.x.x.", gm.LOW_TOM: "x..x..x.x..x..x."}
BRIDGE_FILL = {
    gm.KICK: "x...x...x...x...",
    gm.SNARE: "xxxxxxxxXXXX....",
    gm.HIGH_TOM: "............X...",
    gm.LOW_MID_TOM: ".............X..",
    gm.HIGH_FLOOR_TOM: "..............X.",
    gm.LOW_FLOOR_TOM: "...............X",
}


def compose():
    song = Song("Symphony", tempo=128, bars=44)
    play = Performer(song, seed=1)
    horn = song.part("Horn", gm.FRENCH_HORN, level=0, pan=54)
    trumpet = song.part("Trumpet", gm.TRUMPET, level=0, pan=74)
    violins = song.part("Violins", gm.STRINGS, level=-2, pan=40, reverb=60)
    oboe = song.part("Oboe", gm.OBOE, level=0, pan=70, reverb=60)
    flute = song.part("Flute", gm.FLUTE, level=0, pan=84, reverb=60)
    cellos = song.part("Cellos", gm.CELLO, level=0, pan=80)
    low_strings = song.part("Low strings", gm.STRINGS, level=-6, pan=90)
    pad = song.part("Strings", gm.SLOW_STRINGS, level=0, pan=30, reverb=70)
    harp = song.part("Harp", gm.HARP, level=0, pan=30, reverb=60)
    pizzicato = song.part("Pizzicato", gm.PIZZICATO, level=0, pan=70, reverb=60)
    bass = song.part("Contrabass", gm.CONTRABASS, level=0)
    timpani = song.part("Timpani", gm.TIMPANI, level=0, reverb=60)
    drums = song.drum_part(level=0)

    # Intro: ostinato and timpani, the pizzicato doubling it above, the violins rising
    # over it and the snare driving on.
    play.bass(low_strings, 1, INTRO_CHORDS, OSTINATO, low=41, velocity=76)
    play.bass(pizzicato, 1, INTRO_CHORDS, OSTINATO, low=62, velocity=104)
    play.melody(violins, 1, INTRO_LINE, velocity=96)
    play.pad(pad, 1, INTRO_CHORDS, low=50, high=67, velocity=66)
    play.bass(bass, 1, INTRO_CHORDS, BASS, low=29, velocity=92)
    play.bass(timpani, 1, INTRO_CHORDS, "R.......R.......", low=40, velocity=108)
    play.drums(drums, 1, 2, INTRO_DRIVE, 88)
    play.drums(drums, 3, 1, INTRO_BUILD, 94)
    play.drums(drums, 4, 1, INTRO_FILL, 94)

    # Theme A on the horn; A' on the violins over it, the flute answering.
    play.melody(horn, 5, THEME_A + "|" + THEME_A2, velocity=112, transpose=-12)
    play.melody(violins, 13, THEME_A2, velocity=88)
    play.melody(flute, 13, COUNTER_A2, velocity=92)
    for bar, chords in ((5, A_CHORDS), (13, A2_CHORDS)):
        play.bass(low_strings, bar, chords, OSTINATO, low=41, velocity=78)
        play.pad(pad, bar, chords, low=50, high=67, velocity=70)
        play.bass(bass, bar, chords, BASS, low=29, velocity=96)
        play.bass(timpani, bar, chords, "R...............", low=40, velocity=112)
    play.drums(drums, 5, 1, CRASH, 100)
    play.drums(drums, 5, 8, GROOVE, 96)
    play.drums(drums, 13, 1, CRASH, 100)
    play.drums(drums, 13, 8, GROOVE_LIFTED, 98)

    # B: oboe and flute sing in F major over the harp.
    play.melody(oboe, 21, THEME_B, velocity=112)
    play.melody(flute, 21, THEME_B, velocity=84)
    play.arpeggio(harp, 21, B_CHORDS, HARP, low=48, velocity=86)
    play.pad(pad, 21, B_CHORDS, low=50, high=67, velocity=74)
    play.bass(bass, 21, B_CHORDS, BASS, low=29, velocity=92)
    play.drums(drums, 21, 8, LIGHT, 88)

    # Bridge: horn and cellos over the returning ostinato, the violins joining.
    play.melody(horn, 29, BRIDGE, velocity=108, transpose=-12)
    play.melody(cellos, 29, BRIDGE, velocity=108, transpose=-12)
    play.melody(violins, 33, "|".join(BRIDGE.split("|")[4:]), velocity=84)
    play.bass(low_strings, 29, BRIDGE_CHORDS, OSTINATO, low=41, velocity=80)
    play.pad(pad, 29, BRIDGE_CHORDS, low=50, high=67, velocity=72)
    play.bass(bass, 29, BRIDGE_CHORDS, DRIVE, low=29, velocity=98)
    play.bass(timpani, 29, BRIDGE_CHORDS, "R.......R.......", low=40, velocity=108)
    play.drums(drums, 29, 6, MARCH, 94)
    play.drums(drums, 35, 1, BRIDGE_RISE, 98)
    play.drums(drums, 36, 1, BRIDGE_FILL, 94)

    # A' in full: horn, trumpet and violins in octaves, the flute above.
    play.melody(horn, 37, THEME_A2_LAST, velocity=114, transpose=-12)
    play.melody(trumpet, 37, THEME_A2_LAST, velocity=100)
    play.melody(violins, 37, THEME_A2_LAST, velocity=90)
    play.melody(flute, 37, COUNTER_A2_LAST, velocity=96)
    play.bass(low_strings, 37, A2_LAST_CHORDS, OSTINATO, low=41, velocity=82)
    play.pad(pad, 37, A2_LAST_CHORDS, low=50, high=67, velocity=74)
    play.bass(bass, 37, A2_LAST_CHORDS, DRIVE, low=29, velocity=100)
    play.bass(timpani, 37, A2_LAST_CHORDS, "R.......R.......", low=40, velocity=114)
    play.drums(drums, 37, 1, CRASH, 104)
    play.drums(drums, 37, 7, GROOVE_LIFTED, 100)
    play.drums(drums, 41, 1, CRASH, 104)

    # The last bar: two short tutti strokes on the tonic, then a beat of silence before the loop.
    for part in (pad, low_strings):
        play.comp(part, 44, "Dm", STROKES, low=50, high=67, velocity=90)
    play.bass(bass, 44, "Dm", STROKES.replace("x", "R"), low=29, velocity=104)
    play.bass(timpani, 44, "Dm", "R.......R.......", low=40, velocity=114)
    play.drums(drums, 44, 1, STROKE_DRUMS, 104)
    return song
