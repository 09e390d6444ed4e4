#!/usr/bin/env python3
"""Checks the generated sound files: lengths, levels, the shot's attack, the explosion's spectrum
and the tracks' ends.

Renders each track through FluidSynth with the TimGM6mb SoundFont and measures it with
SoX, so both must be installed. Exits non-zero when a file is out of bounds.

Usage: python3 tools/sounds/measure.py [folder]   (default: assets/sounds)
"""

import math
import pathlib
import re
import struct
import subprocess
import sys
import wave

import loudness
import spectrum
from generate import DEFAULT_OUTPUT

# File: (shortest, longest) in seconds.
LENGTHS = {
    "bomb.wav": (1.0, 1.5),
    "bomb2.wav": (0.1, 0.35),
    "poison.wav": (1.0, 1.5),
    "gas.wav": (0.5, 0.8),
    "victory.wav": (2.0, 3.0),
    "symphony.mid": (60, 120),
    "t2.mid": (40, 90),
    "mash.mid": (30, 60),
    "lambada.mid": (30, 60),
}
# Rendered at the game's music gain.
TRACK_PEAK_DB = (-12.5, -5.5)
# A track that takes over from another one is about as loud: (first, then), and the difference in LU.
FOLLOWING_TRACKS = [("symphony.mid", "lambada.mid")]
FOLLOWING_LOUDNESS_LU = 1.0
SHOT_ATTACK_MS = 3.0
# Effects keep this headroom between their samples too, where resampling on load finds the peaks.
EFFECT_TRUE_PEAK_DB = -0.5
# Largest offset from zero, as a fraction of full scale.
EFFECT_OFFSET = 0.002
# The explosion's share of energy above 400 Hz, which is what small speakers play of it.
BLAST_EDGE_HZ = 400
BLAST_SHARE = (0.15, 0.25)
# ... so that it carries over the main theme on small speakers for about a second.
BLAST_AUDIBLE_SECONDS = 0.8


def decibels(value):
    return 20 * math.log10(max(value, 1e-9))


def wave_samples(path):
    """Sample rate and samples in -1..1 of a mono 16-bit wave file."""
    with wave.open(str(path)) as sound:
        rate, frames = sound.getframerate(), sound.readframes(sound.getnframes())
    return rate, [s / 32768 for (s,) in struct.iter_unpack("<h", frames)]


def wave_levels(rate, samples):
    """Length in seconds, peak and RMS in dBFS, milliseconds until half the peak."""
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    attack = next(i for i, s in enumerate(samples) if abs(s) >= peak / 2)
    return len(samples) / rate, decibels(peak), decibels(rms), 1000 * attack / rate


def true_peak(path):
    """Peak in dBFS between the samples too: SoX resamples to four times the rate, with headroom."""
    with wave.open(str(path)) as sound:
        rate = sound.getframerate()
    stats = subprocess.run(["sox", str(path), "-n", "vol", "0.25", "rate", "-v", str(4 * rate), "stats"],
                           check=True, capture_output=True, text=True).stderr
    return _stat(stats, "Pk lev dB") - decibels(0.25)


def midi_timing(path):
    """Seconds to the last end-of-track and whether every track ends there, at or after the last release."""
    data = path.read_bytes()
    division = struct.unpack(">H", data[12:14])[0]
    position, tempo, ends, releases = 14, 500000, [], []
    while position < len(data):
        size = struct.unpack(">I", data[position + 4:position + 8])[0]
        last_release, end, track_tempo = _walk_track(data[position + 8:position + 8 + size])
        tempo = track_tempo or tempo
        ends.append(end)
        releases.append(last_release)
        position += 8 + size
    clean = len(set(ends)) == 1 and ends[0] >= max(releases)
    return max(ends) * tempo / division / 1e6, clean


def _walk_track(body):
    position, tick, status, last_release, tempo = 0, 0, 0, 0, None
    while position < len(body):
        delta, position = _varlen(body, position)
        tick += delta
        if body[position] & 0x80:
            status, position = body[position], position + 1
        if status == 0xFF:
            kind, (size, position) = body[position], _varlen(body, position + 1)
            if kind == 0x51:
                tempo = int.from_bytes(body[position:position + 3], "big")
            if kind == 0x2F:
                return last_release, tick, tempo
            position += size
        elif status in (0xF0, 0xF7):
            size, position = _varlen(body, position)
            position += size
        else:
            kind = status & 0xF0
            width = 1 if kind in (0xC0, 0xD0) else 2
            if kind == 0x80 or (kind == 0x90 and body[position + 1] == 0):
                last_release = max(last_release, tick)
            position += width
    raise ValueError("track without end-of-track")


def _varlen(body, position):
    value = 0
    while True:
        byte = body[position]
        value, position = (value << 7) | (byte & 0x7F), position + 1
        if not byte & 0x80:
            return value, position


def rendered_levels(path):
    """Peak and RMS in dBFS and the integrated loudness in LUFS of the track as the game plays it."""
    with loudness.rendering(path) as wav:
        stats = subprocess.run(["sox", str(wav), "-n", "stats"], check=True, capture_output=True, text=True).stderr
        return _stat(stats, "Pk lev dB"), _stat(stats, "RMS lev dB"), loudness.integrated_loudness(wav)


def _stat(stats, label):
    """The all-channel column of one line of SoX's stats."""
    return float(re.search(re.escape(label) + r"\s+(\S+)", stats).group(1))


def check_effect(name, path):
    problems = []
    rate, samples = wave_samples(path)
    seconds, peak, rms, attack = wave_levels(rate, samples)
    between, offset = true_peak(path), sum(samples) / len(samples)
    report = (f"{seconds:6.2f} s  peak {peak:6.1f} dB  rms {rms:6.1f} dB  attack {attack:5.1f} ms  "
              f"true peak {between:5.1f} dB  offset {offset:+.4f}")
    if between > EFFECT_TRUE_PEAK_DB:
        problems.append(f"goes over {EFFECT_TRUE_PEAK_DB} dBFS between its samples")
    if abs(offset) > EFFECT_OFFSET:
        problems.append("offset from zero")
    if name == "bomb2.wav" and attack > SHOT_ATTACK_MS:
        problems.append("the shot starts late")
    if name == "bomb.wav":
        share = spectrum.band_shares(samples, rate, (0, BLAST_EDGE_HZ))[1]
        audible = loudness.audible_over(path, path.with_name("symphony.mid"))
        report += f"  above {BLAST_EDGE_HZ} Hz {share:.0%}  over the music {audible:.2f} s"
        if not BLAST_SHARE[0] <= share <= BLAST_SHARE[1]:
            problems.append(f"share above {BLAST_EDGE_HZ} Hz outside {BLAST_SHARE}")
        if audible < BLAST_AUDIBLE_SECONDS:
            problems.append(f"drowned by the music on small speakers within {BLAST_AUDIBLE_SECONDS} s")
    return seconds, None, report, problems


def check_track(name, path):
    problems = []
    seconds, clean = midi_timing(path)
    peak, rms, lufs = rendered_levels(path)
    report = f"{seconds:6.2f} s  peak {peak:6.1f} dB  rms {rms:6.1f} dB  loudness {lufs:5.1f} LUFS  (rendered)"
    if not clean:
        problems.append("tracks do not end together after the last note's release")
    if not TRACK_PEAK_DB[0] <= peak <= TRACK_PEAK_DB[1]:
        problems.append(f"rendered peak outside {TRACK_PEAK_DB} dB")
    return seconds, lufs, report, problems


def check(name, path):
    seconds, lufs, report, problems = (check_effect if name.endswith(".wav") else check_track)(name, path)
    shortest, longest = LENGTHS[name]
    if not shortest <= seconds <= longest:
        problems.append(f"length outside {shortest}..{longest} s")
    return lufs, report, problems


def main(argv):
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else DEFAULT_OUTPUT
    failed, loudness_of = False, {}
    for name in LENGTHS:
        loudness_of[name], report, problems = check(name, folder / name)
        print(f"{name:13s} {report}" + "".join(f"\n    PROBLEM: {p}" for p in problems))
        failed = failed or bool(problems)
    for first, then in FOLLOWING_TRACKS:
        if abs(loudness_of[first] - loudness_of[then]) > FOLLOWING_LOUDNESS_LU:
            print(f"PROBLEM: {then} is not as loud as {first}, which it follows")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
