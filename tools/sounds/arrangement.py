"""A song as instrument parts on General MIDI channels, encoded as a MIDI file."""

from fractions import Fraction

import midifile

DRUM_CHANNEL = 9

VOLUME, PAN, EXPRESSION, REVERB, CHORUS = 7, 10, 11, 91, 93


def volume_for(level):
    """Channel volume for a level in dB at or below full: the synthesizer's curve is 40 log10(v/127)."""
    if level > 0:
        raise ValueError(f"level {level} dB is above full volume")
    return max(1, round(127 * 10 ** (level / 40)))


class Part:
    """One instrument on its own channel: notes in beats from the start of the song."""

    def __init__(self, name, channel, program, level, pan=64, reverb=40, chorus=0):
        self.name = name
        self.channel = channel
        self.program = program
        self.controls = {VOLUME: volume_for(level), PAN: pan, EXPRESSION: 127, REVERB: reverb, CHORUS: chorus}
        self.expression = []
        self.notes = []

    def add(self, start, length, pitch, velocity):
        if length <= 0:
            raise ValueError(f"{self.name}: note {pitch} at beat {start} has no length")
        if not 0 <= pitch <= 127:
            raise ValueError(f"{self.name}: pitch {pitch} out of range")
        velocity = max(1, min(127, round(velocity)))
        self.notes.append((Fraction(start), Fraction(length), pitch, velocity))

    def _ticks(self, beats):
        ticks = beats * midifile.TICKS_PER_BEAT
        if ticks.denominator != 1:
            raise ValueError(f"{self.name}: beat {beats} falls between ticks")
        return int(ticks)

    def _spans(self):
        """Note spans in ticks, a note cut short where the same pitch strikes again."""
        notes = sorted((self._ticks(s), self._ticks(s + l), p, v) for s, l, p, v in self.notes)
        spans = []
        for index, (start, end, pitch, velocity) in enumerate(notes):
            for later in notes[index + 1:]:
                if later[0] >= end:
                    break
                if later[2] == pitch and later[0] > start:
                    end = later[0]
                    break
            spans.append((start, end, pitch, velocity))
        return spans

    def track(self):
        track = midifile.Track(self.name)
        if self.channel != DRUM_CHANNEL:
            track.program(self.channel, self.program)
        for controller, value in self.controls.items():
            track.control(self.channel, controller, value)
        for beat, value in self.expression:
            track.control(self.channel, EXPRESSION, value, self._ticks(beat))
        for start, end, pitch, velocity in self._spans():
            track.note(self.channel, start, end, pitch, velocity)
        return track


class Song:
    """Tempo, metre and parts of one piece.

    The piece ends at the release of its last note, or at the end of a given number
    of bars, so that a looping piece can fall silent before it starts again.
    """

    def __init__(self, title, tempo, beats_per_bar=4, bars=None):
        self.title = title
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.parts = []

    def part(self, name, program, level, pan=64, reverb=40, chorus=0):
        channel = len(self.parts) if len(self.parts) < DRUM_CHANNEL else len(self.parts) + 1
        if channel > 15:
            raise ValueError(f"{self.title}: no MIDI channel left for {name}")
        part = Part(name, channel, program, level, pan, reverb, chorus)
        self.parts.append(part)
        return part

    def drum_part(self, level, reverb=30):
        part = Part("Drums", DRUM_CHANNEL, 0, level, 64, reverb)
        self.parts.append(part)
        return part

    def fade(self, bar, level, step=Fraction(1, 4)):
        """Every part fades from full at the start of bar to level dB at the song's end, evenly in dB."""
        start, end = self.bar(bar), self.length_beats()
        for part in self.parts:
            beat = start + step
            while beat < end:
                part.expression.append((beat, volume_for(level * (beat - start) / (end - start))))
                beat += step

    def bar(self, number):
        """Beat at which bar number (counted from 1) starts."""
        return Fraction((number - 1) * self.beats_per_bar)

    def last_release(self):
        return max(start + length for part in self.parts for start, length, _, _ in part.notes)

    def length_beats(self):
        if self.bars is None:
            return self.last_release()
        if self.last_release() > self.bar(self.bars + 1):
            raise ValueError(f"{self.title}: notes sound past its {self.bars} bars")
        return self.bar(self.bars + 1)

    def encode(self):
        conductor = midifile.Track(self.title)
        conductor.tempo(self.tempo)
        conductor.time_signature(self.beats_per_bar, 4)
        tracks = [conductor] + [part.track() for part in self.parts if part.notes]
        return midifile.encode_file(tracks, int(self.length_beats() * midifile.TICKS_PER_BEAT))
