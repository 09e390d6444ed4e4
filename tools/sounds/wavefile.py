"""Writes mono 16-bit PCM wave files."""

import struct
import wave


def write(path, signal, rate):
    """Samples in -1..1 (anything beyond is clipped) as a mono 16-bit wave file."""
    frames = b"".join(struct.pack("<h", round(max(-1.0, min(1.0, x)) * 32767)) for x in signal)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)
