"""Writes Standard MIDI Files (format 1) from timed events."""

import struct

TICKS_PER_BEAT = 480

NOTE_OFF = 0x80
NOTE_ON = 0x90
CONTROL = 0xB0
PROGRAM = 0xC0

# Order of events that share a tick: set-up first, then note ends, then note starts.
SETUP, RELEASE, ATTACK = 0, 1, 2


def varlen(value):
    """Encodes a number as a MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def meta(kind, payload):
    return bytes([0xFF, kind]) + varlen(len(payload)) + payload


class Track:
    """One MTrk chunk: events at absolute ticks, ended by an end-of-track event."""

    def __init__(self, name):
        self.events = [(0, SETUP, 0, meta(0x03, name.encode("ascii")))]

    def add(self, tick, order, data):
        self.events.append((tick, order, len(self.events), data))

    def tempo(self, bpm):
        micros = round(60_000_000 / bpm)
        self.add(0, SETUP, meta(0x51, micros.to_bytes(3, "big")))

    def time_signature(self, beats, unit):
        self.add(0, SETUP, meta(0x58, bytes([beats, unit.bit_length() - 1, 24, 8])))

    def program(self, channel, program):
        self.add(0, SETUP, bytes([PROGRAM | channel, program]))

    def control(self, channel, controller, value, tick=0):
        self.add(tick, SETUP, bytes([CONTROL | channel, controller, value]))

    def note(self, channel, start, end, pitch, velocity):
        self.add(start, ATTACK, bytes([NOTE_ON | channel, pitch, velocity]))
        self.add(end, RELEASE, bytes([NOTE_OFF | channel, pitch, 64]))

    def last_tick(self):
        return max(tick for tick, *_ in self.events)

    def encode(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _, _, data in sorted(self.events):
            body += varlen(tick - now) + data
            now = tick
        body += varlen(end_tick - now) + meta(0x2F, b"")
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def encode_file(tracks, end_tick):
    """A format 1 file whose tracks all end together at end_tick, at or after their last event."""
    if end_tick < max(track.last_tick() for track in tracks):
        raise ValueError(f"an event lies after the end at tick {end_tick}")
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    return header + b"".join(track.encode(end_tick) for track in tracks)
