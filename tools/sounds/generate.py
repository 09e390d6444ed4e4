#!/usr/bin/env python3
"""Writes the game's sound files: five wave effects and four MIDI tracks.

Usage: python3 tools/sounds/generate.py [output folder]   (default: assets/sounds)
"""

import pathlib
import sys

import effects
import synth
import wavefile
from songs import lambada, mash, symphony, t2

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_OUTPUT = HERE.parent.parent / "assets" / "sounds"

TRACKS = {
    "symphony.mid": symphony.compose,
    "t2.mid": t2.compose,
    "mash.mid": mash.compose,
    "lambada.mid": lambada.compose,
}


def main(argv):
    output = pathlib.Path(argv[1]) if len(argv) > 1 else DEFAULT_OUTPUT
    output.mkdir(parents=True, exist_ok=True)
    for name, make in effects.EFFECTS.items():
        signal = make()
        wavefile.write(output / name, signal, synth.RATE)
        print(f"{name}: {len(signal) / synth.RATE:.2f} s")
    for name, compose in TRACKS.items():
        song = compose()
        (output / name).write_bytes(song.encode())
        print(f"{name}: {float(song.length_beats() * 60 / song.tempo):.1f} s")


if __name__ == "__main__":
    main(sys.argv)
