"""What the sound server plays: the null sink's monitor recorded with parec, kept
as the peak level and the power of every 10 ms block with the time at which the
block arrived."""

import array
import math
import subprocess
import threading
import time
import wave

RATE = 44100
CHANNELS = 2
BLOCK_SECONDS = 0.01
BLOCK_FRAMES = int(RATE * BLOCK_SECONDS)
FULL_SCALE = 32768
SILENCE = -120.0  # dB given to a block of zeros


def decibels(peak):
    return 20 * math.log10(peak / FULL_SCALE) if peak > 0 else SILENCE


def block_peaks(samples, block):
    return [max(max(samples[i:i + block]), -min(samples[i:i + block]))
            for i in range(0, len(samples) - block + 1, block)]


def block_powers(samples, block):
    """The mean square of each block, relative to full scale: the envelope in
    which a loud effect stands out of the music most."""
    return [sum(x * x for x in samples[i:i + block]) / (block * FULL_SCALE * FULL_SCALE)
            for i in range(0, len(samples) - block + 1, block)]


class Recorder:
    """Records the sink's monitor from now until the sound server goes or stop()."""

    def __init__(self, env, sink, wave_path):
        self.wave_path = wave_path
        self.times = []   # arrival of each block, monotonic seconds
        self.peaks = []   # peak of each block, in dB full scale
        self.powers = []  # mean square of each block, relative to full scale
        self.frames = bytearray()
        self.lock = threading.Lock()
        self.parec = subprocess.Popen(["parec", f"--device={sink}.monitor", "--format=s16le", f"--rate={RATE}",
                                       f"--channels={CHANNELS}", "--latency-msec=20", "--raw"],
                                      env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        block_bytes = BLOCK_FRAMES * CHANNELS * 2
        while True:
            data = self.parec.stdout.read(block_bytes)
            if len(data) < block_bytes:
                return
            samples = array.array("h", data)
            with self.lock:
                self.times.append(time.monotonic())
                self.peaks.append(decibels(block_peaks(samples, len(samples))[0]))
                self.powers.append(block_powers(samples, len(samples))[0])
                self.frames += data

    def stop(self):
        if self.parec.poll() is None:
            self.parec.terminate()
            self.parec.wait(10)
        self.reader.join(10)
        self.parec.stdout.close()
        self.save()

    def save(self):
        with self.lock, wave.open(self.wave_path, "wb") as out:
            out.setnchannels(CHANNELS)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(bytes(self.frames))

    def blocks(self, since=0.0, until=math.inf):
        with self.lock:
            return [(t, p) for t, p in zip(self.times, self.peaks) if since <= t <= until]

    def recording(self):
        """True once parec delivers blocks: the stream stands."""
        with self.lock:
            return bool(self.times)

    def began(self):
        """The arrival of the first block. PulseAudio's null sink renders 2 s
        at once until a client asks it for less, and asks again only at the end
        of that block: the first block comes 2 s after the sink's start, or 4 s
        when parec connects after that."""
        with self.lock:
            return self.times[0]

    def first_heard(self, since, threshold):
        """The arrival time of the first block at or above threshold dB, or None."""
        return next((t for t, p in self.blocks(since) if p >= threshold), None)

    def peak(self, since=0.0, until=math.inf):
        return max((p for _t, p in self.blocks(since, until)), default=SILENCE)

    def find(self, envelope, since, until):
        """Where a sound with this power envelope plays: (correlation, start
        time) of the best match of the envelope's shape."""
        with self.lock:
            blocks = [(t, power) for t, power in zip(self.times, self.powers) if since <= t <= until]
        best = (-1.0, None)
        for start in range(0, len(blocks) - len(envelope) + 1):
            r = correlation([power for _t, power in blocks[start:start + len(envelope)]], envelope)
            if r > best[0]:
                best = (r, blocks[start][0])
        return best


def correlation(xs, ys):
    n = len(xs)
    mean_x, mean_y = sum(xs) / n, sum(ys) / n
    cov = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys))
    var_x = sum((x - mean_x) ** 2 for x in xs)
    var_y = sum((y - mean_y) ** 2 for y in ys)
    return cov / math.sqrt(var_x * var_y) if var_x > 0 and var_y > 0 else 0.0


def wave_envelope(path):
    """The power of a wave file's 10 ms blocks, relative to full scale."""
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 2:
            raise ValueError(f"{path}: only 16-bit wave files are measured")
        samples = array.array("h", f.readframes(f.getnframes()))
        block = int(f.getframerate() * BLOCK_SECONDS) * f.getnchannels()
    return block_powers(samples, block)
