"""Turns note tables into parts: melodies, held chords, comping, bass lines, arpeggios, drums.

Step patterns give one character per sixteenth note. Melodic patterns strike a chord
tone ('R' bass note, '3', '5', '7' above the root, '8' the octave, 'L' the fifth below,
or a digit indexing the broken chord from the bottom), '-' holds the previous step and
'.' rests. Drum patterns strike 'X' accented, 'x' normal, 'o' soft.
"""

import itertools
import random
from fractions import Fraction

from notation import chord_at, phrase, progression, steps

STEPS_PER_BEAT = 4
STEP = Fraction(1, STEPS_PER_BEAT)
DRUM_LEVELS = {"X": 1.25, "x": 1.0, "o": 0.55}


class Performer:
    """Places note tables into the parts of one song, with a fixed-seed touch of velocity."""

    def __init__(self, song, seed):
        self.song = song
        self.random = random.Random(seed)

    def _velocity(self, base, beat):
        accent = 6 if beat % self.song.beats_per_bar == 0 else 0
        return base + accent + self.random.uniform(-4, 4)

    def melody(self, part, bar, text, velocity, transpose=0, gap=Fraction(1, 16)):
        """A phrase from bar on; each note ends gap beats early, at most a quarter of it."""
        origin = self.song.bar(bar)
        for start, length, pitch in phrase(text, self.song.beats_per_bar):
            sounding = length - min(Fraction(gap), length / 4)
            part.add(origin + start, sounding, pitch + transpose, self._velocity(velocity, start))

    def pad(self, part, bar, chords, low, high, velocity):
        """Each chord held for its whole length, voiced close and led smoothly."""
        origin = self.song.bar(bar)
        timed = progression(chords, self.song.beats_per_bar)
        for (start, length, _), voicing in zip(timed, voicings(timed, low, high)):
            for pitch in voicing:
                part.add(origin + start, length, pitch, self._velocity(velocity, start))

    def comp(self, part, bar, chords, pattern, low, high, velocity):
        """Chords struck in the rhythm of a step pattern ('x' strikes, '-' holds)."""
        timed = progression(chords, self.song.beats_per_bar)
        voiced = dict(zip((start for start, _, _ in timed), voicings(timed, low, high)))
        for start, length, _ in self._pattern_hits(timed, pattern):
            chord_start = max(s for s in voiced if s <= start)
            for pitch in voiced[chord_start]:
                part.add(self.song.bar(bar) + start, length, pitch, self._velocity(velocity, start))

    def bass(self, part, bar, chords, pattern, low, velocity):
        """A bass line of chord tones in the rhythm of a step pattern."""
        timed = progression(chords, self.song.beats_per_bar)
        for start, length, symbol in self._pattern_hits(timed, pattern):
            pitch = bass_tone(chord_at(timed, start), symbol, low)
            part.add(self.song.bar(bar) + start, length, pitch, self._velocity(velocity, start))

    def arpeggio(self, part, bar, chords, pattern, low, velocity):
        """A broken chord, its tones picked by the digits of a step pattern."""
        timed = progression(chords, self.song.beats_per_bar)
        for start, length, symbol in self._pattern_hits(timed, pattern):
            pitch = broken_chord(chord_at(timed, start), low)[int(symbol)]
            part.add(self.song.bar(bar) + start, length, pitch, self._velocity(velocity, start))

    def drums(self, part, bar, bars, patterns, velocity):
        """Drum patterns ({note: steps}) repeated over a number of bars from bar on."""
        span = bars * self.song.beats_per_bar
        for note, pattern in patterns.items():
            hits, size = steps(pattern)
            for repeat in range(0, bars * self.song.beats_per_bar * STEPS_PER_BEAT, size):
                for index, symbol, _ in hits:
                    start = (repeat + index) * STEP
                    if start < span:
                        level = velocity * DRUM_LEVELS[symbol]
                        part.add(self.song.bar(bar) + start, STEP, note, level + self.random.uniform(-3, 3))

    def _pattern_hits(self, timed, pattern):
        """Pattern hits repeated over a progression: (beat, length, symbol)."""
        hits, size = steps(pattern)
        span = timed[-1][0] + timed[-1][1]
        total = int(span / STEP)
        for repeat in range(0, total, size):
            for index, symbol, held in hits:
                if repeat + index < total:
                    start = (repeat + index) * STEP
                    yield start, min(held * STEP, span - start), symbol


def _lowest_at_or_above(pitch_class, low):
    return low + (pitch_class - low) % 12


def bass_tone(chord, symbol, low):
    root = _lowest_at_or_above(chord.root, low)
    intervals = chord.intervals
    tones = {
        "R": _lowest_at_or_above(chord.bass, low),
        "3": root + intervals[1],
        "5": root + intervals[2],
        "7": root + (intervals[3] if len(intervals) > 3 else 12),
        "8": root + 12,
        "L": root + intervals[2] - 12,
    }
    if symbol not in tones:
        raise ValueError(f"unknown bass step {symbol!r}")
    return tones[symbol]


def broken_chord(chord, low):
    """Open broken chord from the root up: root and fifth below, every tone in the two octaves above."""
    root = _lowest_at_or_above(chord.root, low)
    classes = sorted({interval % 12 for interval in chord.intervals})
    upper = [root + octave * 12 + i for octave in (1, 2) for i in classes]
    return [root, root + chord.intervals[2]] + upper


def voicings(timed, low, high):
    """Close voicings within [low, high], each chosen nearest to the one before."""
    chosen = []
    for _, _, chord in timed:
        classes = chord.pitch_classes()
        options = [[p for p in range(low, high + 1) if p % 12 == pc] for pc in classes]
        candidates = [tuple(sorted(c)) for c in itertools.product(*options) if max(c) - min(c) <= 14]
        if not candidates:
            raise ValueError(f"no voicing of {chord.symbol} within {low}..{high}")
        chosen.append(min(candidates, key=lambda v: _voicing_cost(v, chosen, low, high)))
    return chosen


def _voicing_cost(voicing, chosen, low, high):
    """Movement from the previous voicing; for the first, distance from the middle of the range."""
    if not chosen:
        return abs(sum(voicing) / len(voicing) - (low + high) / 2)
    previous = chosen[-1]
    return sum(min(abs(pitch - before) for before in previous) for pitch in voicing)
