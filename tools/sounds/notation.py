"""Reads the note tables of the songs: pitches, bar-checked phrases, chords and step patterns.

Phrase text: bars separated by '|', each a run of NOTE:BEATS tokens, where NOTE is a
pitch such as C4, F#3 or Bb5 (C4 is middle C), 'r' a rest and '-' a hold that
lengthens the previous note. Every bar must fill the metre exactly.

Chord text: bars separated by '|', each one or more chord symbols (Dm, C7, Bbmaj7,
F/A) sharing the bar equally, or with explicit lengths (Bb:2 A:2).
"""

from fractions import Fraction

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"#": 1, "b": -1}

# Chord qualities as intervals above the root.
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "dim": (0, 3, 6),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "6": (0, 4, 7, 9),
    "add9": (0, 4, 7, 14),
}


class NotationError(ValueError):
    pass


def _semitone(name):
    """Semitones of a note name above C of its octave: 'C' -> 0, 'F#' -> 6, 'Cb' -> -1."""
    if not name or name[0] not in LETTERS:
        raise NotationError(f"bad note name {name!r}")
    value = LETTERS[name[0]]
    for sign in name[1:]:
        if sign not in ACCIDENTALS:
            raise NotationError(f"bad accidental in {name!r}")
        value += ACCIDENTALS[sign]
    return value


def pitch_class(name):
    """'C' -> 0, 'F#' -> 6, 'Bb' -> 10."""
    return _semitone(name) % 12


def pitch(name):
    """'C4' -> 60 (MIDI note number), 'A4' -> 69, 'Bb2' -> 46."""
    split = len(name.rstrip("0123456789"))
    if split == len(name):
        raise NotationError(f"note {name!r} has no octave")
    return 12 * (int(name[split:]) + 1) + _semitone(name[:split])


def _bars(text):
    bars = [bar.split() for bar in text.split("|")]
    return [bar for bar in bars if bar]


def _token(token):
    head, sep, length = token.partition(":")
    if not sep:
        raise NotationError(f"token {token!r} needs :BEATS")
    return head, Fraction(length)


def phrase(text, beats_per_bar):
    """Notes of a phrase as (start, length, pitch) in beats from its start."""
    notes = []
    for number, bar in enumerate(_bars(text), 1):
        bar_start = (number - 1) * beats_per_bar
        position = bar_start
        for token in bar:
            head, length = _token(token)
            if head == "-":
                if not notes:
                    raise NotationError("a hold needs a note before it")
                start, held, note = notes[-1]
                notes[-1] = (start, held + length, note)
            elif head != "r":
                notes.append((position, length, pitch(head)))
            position += length
        if position - bar_start != beats_per_bar:
            raise NotationError(f"bar {number} of phrase has {position - bar_start} beats: {' '.join(bar)}")
    return notes


class Chord:
    """A chord symbol: root, intervals and the bass note (the root unless slashed)."""

    def __init__(self, symbol):
        name, _, bass = symbol.partition("/")
        root_len = 2 if len(name) > 1 and name[1] in ACCIDENTALS else 1
        quality = name[root_len:]
        if quality not in QUALITIES:
            raise NotationError(f"unknown chord quality in {symbol!r}")
        self.symbol = symbol
        self.root = pitch_class(name[:root_len])
        self.intervals = QUALITIES[quality]
        self.bass = pitch_class(bass) if bass else self.root

    def pitch_classes(self):
        return [(self.root + interval) % 12 for interval in self.intervals]


def progression(text, beats_per_bar):
    """Chords of a progression as (start, length, Chord) in beats from its start."""
    chords = []
    for number, bar in enumerate(_bars(text), 1):
        bar_start = (number - 1) * beats_per_bar
        timed = [token.partition(":") for token in bar]
        if all(sep for _, sep, _ in timed):
            lengths = [Fraction(length) for _, _, length in timed]
        elif not any(sep for _, sep, _ in timed):
            lengths = [Fraction(beats_per_bar, len(bar))] * len(bar)
        else:
            raise NotationError(f"bar {number} mixes timed and untimed chords")
        if sum(lengths) != beats_per_bar:
            raise NotationError(f"chord bar {number} has {sum(lengths)} beats")
        position = bar_start
        for (symbol, _, _), length in zip(timed, lengths):
            chords.append((position, length, Chord(symbol)))
            position += length
    return chords


def chord_at(chords, beat):
    for start, length, chord in chords:
        if start <= beat < start + length:
            return chord
    raise NotationError(f"no chord at beat {beat}")


def steps(pattern):
    """A step pattern ('x-..X-o.') as (index, symbol, held steps) for each struck step."""
    pattern = pattern.replace(" ", "")
    hits = []
    for index, symbol in enumerate(pattern):
        if symbol in ".-":
            continue
        held = 1
        while index + held < len(pattern) and pattern[index + held] == "-":
            held += 1
        hits.append((index, symbol, held))
    return hits, len(pattern)
