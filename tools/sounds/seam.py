#!/usr/bin/env python3
"""Checks that the main theme loops without a click or a hole.

The game restarts the track at its own end, as its tempo map gives it, and cuts
whatever still sounds there. So the last moments before that end must be near
silence, and the intro that follows must not drop away on small speakers.

Usage: python3 tools/sounds/seam.py [folder]   (default: assets/sounds)
Exits non-zero when a check fails.
"""

import pathlib
import statistics
import sys

import loudness
from generate import DEFAULT_OUTPUT
from measure import midi_timing

TRACK = "symphony.mid"
# The last 20 ms before the restart: at least 20 dB under the median second.
CUT_SECONDS = 0.02
CUT_BELOW_DB = 20.0
# With small speakers' bass gone, no second of the first 8 is more than 8 dB under the median.
INTRO_SECONDS = 8
INTRO_BELOW_DB = 8.0


def cut_depth(wav, end):
    """How far the last moments before the end lie under the track's median second, in dB."""
    sound = loudness.Sound(wav)
    median = statistics.median(sound.levels(1.0, until=end))
    return median - sound.level(end - CUT_SECONDS, end)


def intro_depths(wav, end):
    """How far each of the intro's seconds lies under the track's median second, bass removed."""
    sound = loudness.Sound(wav, loudness.SMALL_SPEAKERS)
    seconds = sound.levels(1.0, until=end)
    median = statistics.median(seconds)
    return [median - level for level in seconds[:INTRO_SECONDS]]


def main(argv):
    path = pathlib.Path(argv[1] if len(argv) > 1 else DEFAULT_OUTPUT) / TRACK
    end, _ = midi_timing(path)
    problems = []
    with loudness.rendering(path) as wav:
        cut = cut_depth(wav, end)
        intro = intro_depths(wav, end)
    print(f"{TRACK}: restart at {end:.2f} s; its last {CUT_SECONDS * 1000:.0f} ms lie {cut:.1f} dB under the median")
    if cut < CUT_BELOW_DB:
        problems.append(f"the restart cuts a sound only {cut:.1f} dB under the median (wanted {CUT_BELOW_DB} dB)")
    print(f"{TRACK}: without the bass, its first seconds lie " + " ".join(f"{d:.1f}" for d in intro) + " dB under")
    if max(intro) > INTRO_BELOW_DB:
        problems.append(f"the intro drops {max(intro):.1f} dB under the median on small speakers "
                        f"(at most {INTRO_BELOW_DB} dB)")
    for problem in problems:
        print(f"PROBLEM: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
