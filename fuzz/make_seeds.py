#!/usr/bin/env python3
"""Writes the tiny seed files of the fuzz corpus: a few small but valid
variants of each kind of sound file, beside the game's own files."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def wave(channels, rate, bits, samples, fmt_tag=1, extra_chunks=b""):
    block = channels * bits // 8
    data = bytearray()
    for n in range(samples):
        value = math.sin(2 * math.pi * 440 * n / rate)
        for _ in range(channels):
            if fmt_tag == 3:
                data += struct.pack("<f", value * 0.5)
            elif bits == 8:
                data.append(128 + int(value * 60))
            else:
                data += struct.pack("<h", int(value * 8000))
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra_chunks
    body += b"data" + struct.pack("<I", len(data)) + bytes(data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def extensible_wave(channels, rate, bits, samples):
    block = channels * bits // 8
    guid = struct.pack("<H", 1) + bytes([0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
    fmt = struct.pack("<HHIIHHHHI", 0xFFFE, channels, rate, rate * block, block, bits, 22, bits, 0) + guid
    data = bytes((n * 7) & 0xFF for n in range(samples * block))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def chunk(kind, payload):
    return kind + struct.pack(">I", len(payload)) + payload


def midi(fmt, division, tracks):
    header = chunk(b"MThd", struct.pack(">HHH", fmt, len(tracks), division))
    return header + b"".join(chunk(b"MTrk", t) for t in tracks)


END = b"\x00\xff\x2f\x00"
NOTE = b"\x00\xc0\x13\x00\x90\x3c\x40\x60\x80\x3c\x00"

SEEDS = {
    "effect/pcm8-mono.wav": wave(1, 8000, 8, 40),
    "effect/pcm16-stereo.wav": wave(2, 22050, 16, 30),
    "effect/float32-mono.wav": wave(1, 11025, 32, 20, fmt_tag=3),
    "effect/with-list-chunk.wav": wave(1, 8000, 16, 20, extra_chunks=b"LIST" + struct.pack("<I", 8) + b"INFOabcd"),
    "track/one-note.mid": midi(0, 96, [NOTE + END]),
    "track/two-tracks-tempo.mid": midi(1, 480, [b"\x00\xff\x51\x03\x07\xa1\x20\x83\x60\xff\x51\x03\x0f\x42\x40" + END,
                                               NOTE + b"\x10\x3e\x40\x30\x3e\x00" + END]),
    "track/sysex-and-meta.mid": midi(0, 120, [b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7\x00\xff\x03\x04name" + NOTE + END]),
    "track/smpte-division.mid": midi(0, 0xE728, [NOTE + END]),
    "track/fastest-tempo-longest-delta.mid": midi(0, 1, [b"\x00\xff\x51\x03\x00\x00\x01\xff\xff\xff\x7f\xff\x2f\x00"]),
    "effect/extensible-pcm24-stereo.wav": extensible_wave(2, 48000, 24, 10),
}


def main():
    for name, data in SEEDS.items():
        path = os.path.join(HERE, "seeds", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
