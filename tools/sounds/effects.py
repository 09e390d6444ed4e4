"""The game's five wave effects, each synthesized from noise and tones with a fixed seed."""

import math
import random

import synth
from notation import pitch
from synth import RATE, length


def bomb():
    """A heavy explosion: a crack, a falling boom, a mid-band blast, a roaring rumble with debris, 1.35 s.

    The blast, the roar and the debris put about a fifth of the energy above 400 Hz, so
    that the explosion carries over the music for about a second on small speakers too.
    """
    rng = random.Random(11)
    count = length(1.35)
    crack = synth.multiply(synth.highpass(synth.white_noise(count, rng), 1200), synth.decay(count, 0.015))
    boom = synth.multiply(synth.glide(count, 120, 32, harmonics=3), synth.decay(count, 0.35, attack=0.004))
    flutter = [0.55 + 0.45 * x for x in synth.normalize(synth.lowpass(synth.white_noise(count, rng), 9), 0)]
    rumble_noise = synth.normalize(synth.lowpass(synth.lowpass(synth.white_noise(count, rng), 260), 260), 0)
    rumble = synth.multiply(synth.multiply(rumble_noise, flutter), synth.decay(count, 0.42, attack=0.03))
    debris = synth.mix(*((0.9 * math.exp(-at / 0.3), _crackle(rng, count, at)) for at in _debris_times(rng)))
    blast_noise = synth.normalize(synth.bandpass(synth.white_noise(count, rng), 800, 0.7), 0)
    blast = synth.multiply(blast_noise, synth.decay(count, 0.08, attack=0.003))
    roar_noise = synth.normalize(synth.bandpass(synth.white_noise(count, rng), 500, 0.8), 0)
    roar = synth.multiply(synth.multiply(roar_noise, flutter), synth.decay(count, 1.0, attack=0.02))
    sound = synth.mix((0.8, crack), (1.0, boom), (0.9, rumble), (1.6, debris), (1.2, blast), (1.4, roar))
    sound = synth.reverb(synth.saturate(sound, 1.8), wet=0.18)
    return synth.normalize(synth.fades(sound, 0.0, 0.3), -1.0)


def _debris_times(rng):
    return sorted(0.04 + rng.expovariate(1 / 0.25) for _ in range(36))


def _crackle(rng, count, at):
    burst = synth.multiply(synth.white_noise(length(0.006), rng), synth.decay(length(0.006), 0.0015))
    return synth.place(synth.bandpass(burst, rng.uniform(1500, 4000), 1.5), count, at)


def shot():
    """A short sharp shot, loud from its very first sample, 0.25 s.

    The saturated crack is softened above 8 kHz, where its edges overshoot between the
    samples; its offset from zero is filtered out; and it peaks at -1 dBFS between its
    samples too, so that the mixer's resampling on load cannot clip it.
    """
    rng = random.Random(12)
    count = length(0.25)
    crack = synth.multiply(synth.highpass(synth.white_noise(count, rng), 400), synth.decay(count, 0.007))
    thump = synth.multiply(synth.glide(count, 190, 50, harmonics=2), synth.decay(count, 0.04))
    tail = synth.multiply(synth.lowpass(synth.white_noise(count, rng), 2200), synth.decay(count, 0.05))
    sound = synth.saturate(synth.mix((1.0, crack), (0.9, thump), (0.6, tail)), 2.5)
    sound = synth.highpass(synth.lowpass(synth.reverb(sound, wet=0.12), 8000), 20)
    return synth.normalize_true_peak(synth.fades(sound, 0.0, 0.03), -1.0)


def poison():
    """A sinister sinking chord a tritone wide with a bubbling brew beneath, 1.4 s."""
    rng = random.Random(13)
    count = length(1.4)
    chord = synth.mix(
        (0.5, synth.glide(count, 311, 147, harmonics=8)),
        (0.4, synth.glide(count, 314, 149, harmonics=8)),
        (0.45, synth.glide(count, 440, 208, harmonics=6)),
    )
    tremolo = [1 - 0.4 * (0.5 + 0.5 * math.sin(2 * math.pi * (7 - 3 * i / count) * i / RATE)) for i in range(count)]
    closing = [3200 * (500 / 3200) ** (i / count) for i in range(count)]
    chord = synth.multiply(synth.lowpass(chord, closing), tremolo)
    drone = synth.multiply(synth.glide(count, 55, 46), synth.decay(count, 2.0, attack=0.4))
    bubbles = synth.mix(*((0.3, _bubble(rng, count)) for _ in range(14)))
    sound = synth.mix((1.0, chord), (0.5, drone), (1.0, bubbles))
    sound = synth.reverb(synth.fades(sound, 0.06, 0.4), wet=0.3)
    return synth.normalize(synth.fades(sound, 0.0, 0.05), -2.0)


def _bubble(rng, count):
    size = length(0.05)
    low = rng.uniform(200, 400)
    blip = synth.multiply(synth.glide(size, low, low * 2.5), synth.decay(size, 0.015, attack=0.005))
    return synth.place(blip, count, rng.uniform(0.1, 1.15))


def gas():
    """A hiss of escaping gas, 0.7 s."""
    rng = random.Random(14)
    count = length(0.7)
    noise = synth.white_noise(count, rng)
    hiss = synth.mix((0.7, synth.highpass(synth.highpass(noise, 2500), 2500)), (0.6, synth.bandpass(noise, 5200, 1.2)))
    flutter = [0.85 + 0.15 * x for x in synth.normalize(synth.lowpass(synth.white_noise(count, rng), 30), 0)]
    swell = [min(1.0, i / length(0.05)) * math.exp(-max(0, i - length(0.3)) / RATE / 0.15) for i in range(count)]
    sound = synth.multiply(synth.multiply(hiss, flutter), swell)
    return synth.normalize(synth.fades(sound, 0.0, 0.06), -4.0)


# The fanfare at 150 beats a minute: (start beat, length in beats, pitches). It plays over
# the main theme in D minor, so it keeps to open fifths and octaves on D and A.
FANFARE_BEAT = 0.4
FANFARE = [
    (0, 1 / 3, ("D4", "A4")),
    (1 / 3, 1 / 3, ("D4", "A4")),
    (2 / 3, 1 / 3, ("D4", "A4")),
    (1, 1, ("D4", "A4", "D5")),
    (2, 0.5, ("D4", "A4")),
    (2.5, 0.5, ("A4", "D5")),
    (3, 2.5, ("D3", "A3", "D4", "A4", "D5", "A5", "D6")),
]
# Timpani on D: (beat, strength).
FANFARE_DRUMS = [(1, 0.5), (3, 1.0)]


def victory():
    """A short brass fanfare on D with timpani and a cymbal on the last chord, 2.6 s."""
    rng = random.Random(15)
    count = length(FANFARE[-1][0] * FANFARE_BEAT + FANFARE[-1][1] * FANFARE_BEAT + 0.4)
    voices = []
    for start, beats, names in FANFARE:
        last = start == FANFARE[-1][0]
        release = 0.35 if last else 0.03
        seconds = beats * FANFARE_BEAT - (0.0 if last else 0.05)
        for name in names:
            tone = synth.brass(seconds, synth.frequency_of(pitch(name)), release)
            voices.append((1.0 / len(names) ** 0.5, synth.place(tone, count, start * FANFARE_BEAT)))
    timpani_hz = synth.frequency_of(pitch("D2"))
    for beat, strength in FANFARE_DRUMS:
        drum = synth.multiply(synth.glide(length(0.8), timpani_hz, timpani_hz * 0.95),
                              synth.decay(length(0.8), 0.25, attack=0.003))
        voices.append((0.9 * strength, synth.place(drum, count, beat * FANFARE_BEAT)))
    crash_at = FANFARE[-1][0] * FANFARE_BEAT
    ring = count - length(crash_at)
    cymbal = synth.multiply(synth.highpass(synth.white_noise(ring, rng), 5000), synth.decay(ring, 0.3))
    voices.append((0.35, synth.place(cymbal, count, crash_at)))
    sound = synth.highpass(synth.reverb(synth.mix(*voices), wet=0.22), 20)
    return synth.normalize(synth.fades(sound, 0.0, 0.15), -2.0)


EFFECTS = {
    "bomb.wav": bomb,
    "bomb2.wav": shot,
    "poison.wav": poison,
    "gas.wav": gas,
    "victory.wav": victory,
}
