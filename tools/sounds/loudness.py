"""Loudness of the sound files as the game plays them: tracks rendered through FluidSynth
at the game's music gain, levels measured over windows with SoX doing the filtering.

Needs fluidsynth, sox and the TimGM6mb SoundFont.
"""

import array
import contextlib
import math
import operator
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


def render(midi, wav, gain=GAME_MUSIC_GAIN):
    """Renders a MIDI file to a stereo wave file, as the game's synthesizer plays it."""
    subprocess.run(["fluidsynth", "-ni", "-g", str(gain), "-F", str(wav), "-r", str(RENDER_RATE), SOUNDFONT,
                    str(midi)], check=True, capture_output=True)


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


def _k_weighting(rate):
    """SoX effects for the K-weighting of ITU-R BS.1770: a high shelf, then a high-pass."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    shelf = 10 ** (3.999843853973347 / 20)
    band = shelf ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    high_shelf = [(shelf + band * k / q + k * k) / a0, 2 * (k * k - shelf) / a0, (shelf - band * k / q + k * k) / a0,
                  1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high_pass = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *map(str, high_shelf), "biquad", *map(str, high_pass)]


def integrated_loudness(wav):
    """Integrated loudness in LUFS of a stereo wave file (ITU-R BS.1770: 400 ms blocks, gated)."""
    command = ["sox", str(wav), "-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RENDER_RATE), "-"]
    samples = array.array("f", subprocess.run(command + _k_weighting(RENDER_RATE), check=True,
                                              capture_output=True).stdout)
    quarter = RENDER_RATE // 10 * 2
    energies = [sum(map(operator.mul, samples[i:i + quarter], samples[i:i + quarter])) / (quarter / 2)
                for i in range(0, len(samples) - quarter + 1, quarter)]
    blocks = [sum(energies[i:i + 4]) / 4 for i in range(len(energies) - 3)]
    audible = [b for b in blocks if -0.691 + decibels(b) > -70]
    relative = -0.691 + decibels(sum(audible) / len(audible)) - 10
    gated = [b for b in audible if -0.691 + decibels(b) > relative]
    return -0.691 + decibels(sum(gated) / len(gated))
