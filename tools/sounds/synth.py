"""Sound synthesis on plain lists of samples in -1..1 at a fixed rate."""

import math

RATE = 22050
NYQUIST = RATE / 2


def length(seconds):
    return int(round(seconds * RATE))


def white_noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def decay(count, time_constant, attack=0.0, start=0.0):
    """Envelope: silent until start, a linear rise over attack, then an exponential fall."""
    begin, rise = length(start), max(1, length(attack))
    envelope = []
    for i in range(count):
        t = i - begin
        if t < 0:
            envelope.append(0.0)
        elif t < rise and attack > 0:
            envelope.append(t / rise)
        else:
            envelope.append(math.exp(-(t - (rise if attack > 0 else 0)) / RATE / time_constant))
    return envelope


def fades(signal, fade_in, fade_out):
    """Linear fade in and out so that the sound starts and ends at rest."""
    count, rise, fall = len(signal), length(fade_in), length(fade_out)
    out = list(signal)
    for i in range(min(rise, count)):
        out[i] *= i / rise
    for i in range(min(fall, count)):
        out[count - 1 - i] *= i / fall
    return out


def glide(count, start_hz, end_hz, harmonics=1, vibrato_hz=0.0, vibrato_depth=0.0):
    """A tone gliding exponentially in pitch; harmonics > 1 adds partials at 1/k (a soft sawtooth)."""
    out, phase = [], 0.0
    ratio = end_hz / start_hz
    for i in range(count):
        position = i / max(1, count - 1)
        frequency = start_hz * ratio ** position
        frequency *= 1 + vibrato_depth * math.sin(2 * math.pi * vibrato_hz * i / RATE)
        phase += 2 * math.pi * frequency / RATE
        value = 0.0
        for k in range(1, harmonics + 1):
            if k * frequency < NYQUIST * 0.9:
                value += math.sin(k * phase) / k
        out.append(value)
    return out


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff is a frequency or a list of one frequency per sample."""
    out, state = [], 0.0
    for i, x in enumerate(signal):
        frequency = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = math.exp(-2 * math.pi * frequency / RATE)
        state = (1 - a) * x + a * state
        out.append(state)
    return out


def highpass(signal, cutoff):
    return [x - y for x, y in zip(signal, lowpass(signal, cutoff))]


def bandpass(signal, centre, q):
    """Constant-peak band-pass biquad."""
    w = 2 * math.pi * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in signal:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def multiply(signal, envelope):
    return [x * e for x, e in zip(signal, envelope)]


def mix(*weighted):
    """Sum of (gain, signal) pairs, as long as the longest."""
    count = max(len(signal) for _, signal in weighted)
    out = [0.0] * count
    for gain, signal in weighted:
        for i, x in enumerate(signal):
            out[i] += gain * x
    return out


def place(signal, count, at):
    """The signal starting at second 'at' inside a silence of count samples."""
    out = [0.0] * count
    begin = length(at)
    for i, x in enumerate(signal[: max(0, count - begin)]):
        out[begin + i] = x
    return out


def saturate(signal, drive):
    return [math.tanh(drive * x) / math.tanh(drive) for x in signal]


def normalize(signal, peak_db):
    peak = max(abs(x) for x in signal)
    gain = 10 ** (peak_db / 20) / peak
    return [x * gain for x in signal]


def true_peak(signal, oversampling=4, taps=16):
    """The highest level of the signal between its samples too, as a player's resampling rebuilds it.

    Each point between two samples is interpolated with a Hann-windowed sinc over taps
    samples on either side.
    """
    kernels = []
    for step in range(1, oversampling):
        offset = step / oversampling
        kernels.append([_windowed_sinc(k - offset, taps) for k in range(-taps + 1, taps + 1)])
    padded = [0.0] * taps + list(signal) + [0.0] * taps
    peak = max(abs(x) for x in signal)
    for i in range(len(signal) + 1):
        window = padded[i + 1:i + 2 * taps + 1]
        for kernel in kernels:
            peak = max(peak, abs(sum(w * x for w, x in zip(kernel, window))))
    return peak


def _windowed_sinc(t, taps):
    return math.sin(math.pi * t) / (math.pi * t) * (0.5 + 0.5 * math.cos(math.pi * t / taps))


def normalize_true_peak(signal, peak_db):
    """Scaled so that its peak between samples, not only at them, lies at peak_db."""
    gain = 10 ** (peak_db / 20) / true_peak(signal)
    return [x * gain for x in signal]


def reverb(signal, wet, tail=0.0, feedback=0.78, damping=0.25):
    """Schroeder reverb: four damped combs in parallel, two all-passes in series."""
    source = list(signal) + [0.0] * length(tail)
    combs = [_comb(source, delay, feedback, damping) for delay in (558, 594, 639, 678)]
    diffuse = [sum(values) / 4 for values in zip(*combs)]
    for delay in (278, 220):
        diffuse = _allpass(diffuse, delay, 0.5)
    return [(1 - wet) * x + wet * y for x, y in zip(source, diffuse)]


def _comb(signal, delay, feedback, damping):
    buffer, out, filtered = [0.0] * delay, [], 0.0
    for i, x in enumerate(signal):
        delayed = buffer[i % delay]
        filtered = delayed * (1 - damping) + filtered * damping
        buffer[i % delay] = x + filtered * feedback
        out.append(delayed)
    return out


def _allpass(signal, delay, gain):
    buffer, out = [0.0] * delay, []
    for i, x in enumerate(signal):
        delayed = buffer[i % delay]
        buffer[i % delay] = x + delayed * gain
        out.append(delayed - gain * x)
    return out


def frequency_of(midi_pitch):
    return 440.0 * 2 ** ((midi_pitch - 69) / 12)


def brass(seconds, frequency, release=0.08):
    """A brass-like tone: blown in with a scoop up to its pitch and a swell, its partials brightening
    as it speaks; then a late vibrato and a release."""
    count, fall = length(seconds + release), length(release)
    held = count - fall
    partials = [k for k in range(1, 15) if k * frequency < NYQUIST * 0.9]
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        brightness = 0.3 + 0.55 * min(1.0, t / 0.05) - 0.15 * min(1.0, max(0.0, t - 0.05) / 0.25)
        level = min(1.0, t / 0.02) * (0.7 + 0.3 * min(1.0, t / 0.12))
        if i >= held:
            level *= 1 - (i - held) / fall
        scoop = 2 ** (-0.8 / 12 * math.exp(-t / 0.025))
        wobble = 1 + 0.005 * math.sin(2 * math.pi * 5.5 * t) * min(1.0, max(0.0, t - 0.2) / 0.2)
        phase += 2 * math.pi * frequency * scoop * wobble / RATE
        value = sum(brightness ** (k - 1) / k * math.sin(k * phase) for k in partials)
        out.append(level * value)
    return out
