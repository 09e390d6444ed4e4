"""Loudness of the sound files as the game plays them: tracks rendered through FluidSynth
at the game's music gain, levels measured over windows with SoX doing the filtering.

Needs sox, the TimGM6mb SoundFont and the renderer tools/midi-render, on the
FluidSynth library: ORBIDAN_MIDI_RENDER names the built program (the asset tests
set it; by hand, build/debug/tools/midi-render/orbidan_midi_render after
`cmake --build --preset debug`).
"""

import array
import contextlib
import math
import operator
import os
import pathlib
import statistics
import subprocess
import tempfile

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RENDER_RATE = 44100

# SDL_mixer 2.6 sets FluidSynth's gain to 1.2 x volume / 128; the game's music volume is 16.
GAME_MUSIC_GAIN = 1.2 * 16 / 128
# Effects sound at 0.6 of full scale.
GAME_EFFECT_GAIN = 0.6

# What small speakers leave out: everything under 250 Hz.
SMALL_SPEAKERS = ("sinc", "250")


def decibels(power):
    """Mean square of samples in -1..1 as dBFS."""
    return 10 * math.log10(max(power, 1e-12))


def render(midi, wav):
    """Renders a MIDI file to a stereo wave file, as the game's synthesizer plays it."""
    renderer = os.environ.get("ORBIDAN_MIDI_RENDER")
    if not renderer:
        raise RuntimeError("ORBIDAN_MIDI_RENDER names no renderer: build tools/midi-render and set it to the program")
    subprocess.run([renderer, SOUNDFONT, str(midi), str(wav), str(GAME_MUSIC_GAIN), str(RENDER_RATE)],
                   check=True, capture_output=True)


class Sound:
    """The samples of a sound file in -1..1, mixed down to mono, optionally scaled and filtered."""

    def __init__(self, path, effects=(), gain=1.0):
        command = ["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(RENDER_RATE), "-"]
        raw = subprocess.run(command + ["vol", str(gain)] + list(effects), check=True, capture_output=True).stdout
        self.samples = array.array("h", raw)

    def seconds(self):
        return len(self.samples) / RENDER_RATE

    def level(self, start, end):
        """Mean square level in dBFS between two times in seconds."""
        first = round(start * RENDER_RATE)
        last = min(len(self.samples), round(end * RENDER_RATE))
        window = self.samples[first:last]
        if not window:
            return decibels(0)
        return decibels(sum(map(operator.mul, window, window)) / len(window) / 32768 ** 2)

    def levels(self, window, until=None):
        """Levels of consecutive windows of the given seconds, up to a time or the end."""
        until = self.seconds() if until is None else until
        return [self.level(i * window, (i + 1) * window) for i in range(int(until / window + 1e-9))]


@contextlib.contextmanager
def rendering(midi):
    """A wave file of the track rendered at the game's gain, removed afterwards."""
    with tempfile.TemporaryDirectory() as folder:
        wav = pathlib.Path(folder) / "render.wav"
        render(midi, wav)
        yield wav


def audible_over(effect, track, window=0.05):
    """Seconds for which an effect, at the game's level, stays louder on small speakers than the
    median second of a track under it, as the end of its last window above that median."""
    with rendering(track) as wav:
        music = Sound(wav, SMALL_SPEAKERS)
        median = statistics.median(music.levels(1.0))
    levels = Sound(effect, SMALL_SPEAKERS, gain=GAME_EFFECT_GAIN).levels(window)
    above = [i for i, level in enumerate(levels) if level > median]
    return (above[-1] + 1) * window if above else 0.0


# The K-weighting of ITU-R BS.1770, given for any sample rate: a high shelf, then a high-pass.
SHELF_HZ, SHELF_DB, SHELF_Q, SHELF_BAND = 1681.974450955533, 3.999843853973347, 0.7071752369554196, 0.4996667741545416
HIGH_PASS_HZ, HIGH_PASS_Q = 38.13547087602444, 0.5003270373238773
# Loudness blocks of 400 ms in steps of 100 ms, gated at -70 LUFS and 10 LU under the ungated mean.
BLOCK_STEPS, ABSOLUTE_GATE, RELATIVE_GATE = 4, -70.0, 10.0


def _k_weighting(rate):
    """The K-weighting as two SoX biquads (b0 b1 b2 a0 a1 a2)."""
    k, q = math.tan(math.pi * SHELF_HZ / rate), SHELF_Q
    shelf = 10 ** (SHELF_DB / 20)
    band = shelf ** SHELF_BAND
    a0 = 1 + k / q + k * k
    high_shelf = [(shelf + band * k / q + k * k) / a0, 2 * (k * k - shelf) / a0, (shelf - band * k / q + k * k) / a0,
                  1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k, q = math.tan(math.pi * HIGH_PASS_HZ / rate), HIGH_PASS_Q
    a0 = 1 + k / q + k * k
    high_pass = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *map(str, high_shelf), "biquad", *map(str, high_pass)]


def _lufs(power):
    return -0.691 + decibels(power)


def integrated_loudness(wav):
    """Integrated loudness in LUFS of a stereo wave file, after ITU-R BS.1770."""
    command = ["sox", str(wav), "-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RENDER_RATE), "-"]
    samples = array.array("f", subprocess.run(command + _k_weighting(RENDER_RATE), check=True,
                                              capture_output=True).stdout)
    frames = RENDER_RATE // 10
    steps = [samples[i:i + 2 * frames] for i in range(0, len(samples) - 2 * frames + 1, 2 * frames)]
    # Each channel's mean square, summed over the two channels.
    powers = [sum(map(operator.mul, step, step)) / frames for step in steps]
    blocks = [sum(powers[i:i + BLOCK_STEPS]) / BLOCK_STEPS for i in range(len(powers) - BLOCK_STEPS + 1)]
    audible = [block for block in blocks if _lufs(block) > ABSOLUTE_GATE]
    gate = _lufs(sum(audible) / len(audible)) - RELATIVE_GATE
    gated = [block for block in audible if _lufs(block) > gate]
    return _lufs(sum(gated) / len(gated))
