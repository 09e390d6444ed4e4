"""Where the energy of a short sound lies: shares of frequency bands from its spectrum."""

import cmath


def _fft(values):
    """Discrete Fourier transform of a list whose length is a power of two."""
    size = len(values)
    if size == 1:
        return list(values)
    even, odd = _fft(values[0::2]), _fft(values[1::2])
    out = [0j] * size
    for k in range(size // 2):
        turned = cmath.exp(-2j * cmath.pi * k / size) * odd[k]
        out[k], out[k + size // 2] = even[k] + turned, even[k] - turned
    return out


def band_shares(samples, rate, edges):
    """Share of the energy in each band between consecutive edges in Hz (the last band reaches Nyquist)."""
    size = 1 << (len(samples) - 1).bit_length()
    power = [abs(x) ** 2 for x in _fft(list(samples) + [0.0] * (size - len(samples)))[: size // 2]]
    total = sum(power)
    bounds = list(edges) + [rate / 2 + 1]
    shares = []
    for low, high in zip(bounds, bounds[1:]):
        shares.append(sum(p for k, p in enumerate(power) if low <= k * rate / size < high) / total)
    return shares
