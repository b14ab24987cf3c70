"""Small signal toolkit for the sound scripts: oscillators, envelopes, filters,
reverb and WAV output. Plain lists of floats at 44.1 kHz; standard library only.
Loops are kept as circular buffers, so every effect here can run "wrapped"."""

import math
import random
import struct
import wave

SR = 44100
TABLE_BITS = 12
TABLE_SIZE = 1 << TABLE_BITS
TABLE_MASK = TABLE_SIZE - 1

_tables = {}


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def secs(n):
    return int(round(n * SR))


def harmonic_table(amps, freq):
    """One cycle built from harmonic amplitudes, cut below Nyquist for freq so
    high notes do not alias. Cached per (spectrum, highest usable harmonic)."""
    top = max(1, min(len(amps), int((SR * 0.45) // max(freq, 1.0))))
    key = (tuple(amps[:top]),)
    table = _tables.get(key)
    if table is None:
        table = [0.0] * TABLE_SIZE
        for h, a in enumerate(amps[:top], start=1):
            if a == 0.0:
                continue
            w = 2.0 * math.pi * h / TABLE_SIZE
            for i in range(TABLE_SIZE):
                table[i] += a * math.sin(w * i)
        peak = max(abs(v) for v in table) or 1.0
        table = [v / peak for v in table]
        _tables[key] = table
    return table


def saw_amps(n):
    return [1.0 / h for h in range(1, n + 1)]


def square_amps(n):
    return [(1.0 / h if h % 2 else 0.0) for h in range(1, n + 1)]


def osc(table, freq, n, phase=0.0, vib_rate=0.0, vib_depth=0.0, vib_delay=0):
    """Table oscillator; vibrato depth is in semitones and fades in after vib_delay."""
    inc = freq * TABLE_SIZE / SR
    t = table
    m = TABLE_MASK
    p0 = phase * TABLE_SIZE
    if vib_depth <= 0.0:
        return [t[int(p0 + i * inc) & m] for i in range(n)]
    out = [0.0] * n
    ph = p0
    ratio = 2.0 ** (vib_depth / 12.0) - 1.0
    w = 2.0 * math.pi * vib_rate / SR
    ramp = max(1, secs(0.15))
    for i in range(n):
        depth = 0.0 if i < vib_delay else min(1.0, (i - vib_delay) / ramp)
        ph += inc * (1.0 + ratio * depth * math.sin(w * i))
        out[i] = t[int(ph) & m]
    return out


def sweep(table, f0, f1, n, curve=1.0):
    """Oscillator gliding from f0 to f1 (exponential glide, curve shapes it)."""
    out = [0.0] * n
    ph = 0.0
    k = TABLE_SIZE / SR
    t = table
    m = TABLE_MASK
    lr = math.log(f1 / f0)
    for i in range(n):
        x = (i / n) ** curve
        ph += f0 * math.exp(lr * x) * k
        out[i] = t[int(ph) & m]
    return out


def sine(freq, n, phase=0.0):
    return osc(harmonic_table([1.0], freq), freq, n, phase)


def noise(n, rng):
    g = rng.uniform
    return [g(-1.0, 1.0) for _ in range(n)]


def adsr(n, a, d, s, r, gate=None):
    """Linear attack, exponential decay to sustain, exponential release after
    gate samples. Times in seconds; returns n gains."""
    gate = n if gate is None else min(gate, n)
    na = max(1, secs(a))
    kd = math.exp(-1.0 / max(1.0, secs(d) / 4.0))
    kr = math.exp(-1.0 / max(1.0, secs(r) / 4.0))
    out = [0.0] * n
    lvl = 0.0
    for i in range(n):
        if i < gate:
            if i < na:
                lvl = (i + 1) / na
            else:
                lvl = s + (lvl - s) * kd
        else:
            lvl *= kr
        out[i] = lvl
    return out


def perc(n, a, decay):
    """Fast attack then exponential decay; decay = seconds to fall by 60 dB."""
    na = max(1, secs(a))
    k = math.exp(math.log(0.001) / max(1.0, secs(decay)))
    out = [0.0] * n
    lvl = 1.0
    for i in range(n):
        if i < na:
            out[i] = (i + 1) / na
        else:
            lvl *= k
            out[i] = lvl
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def add_into(dst, src, start=0, gain=1.0, wrap=False):
    """Mix src into dst at start; with wrap the overflow continues at dst's
    beginning (circular buffer), otherwise dst grows as needed."""
    n = len(dst)
    if wrap:
        start %= n
        pos = 0
        while pos < len(src):
            seg = min(len(src) - pos, n - start)
            dst[start:start + seg] = [x + gain * y for x, y in
                                      zip(dst[start:start + seg], src[pos:pos + seg])]
            pos += seg
            start = 0
        return dst
    end = start + len(src)
    if end > n:
        dst.extend([0.0] * (end - n))
    dst[start:end] = [x + gain * y for x, y in zip(dst[start:end], src)]
    return dst


def lowpass(x, cutoff, state=0.0):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out = [0.0] * len(x)
    y = state
    if isinstance(cutoff, (int, float)):
        a = 1.0 - math.exp(-2.0 * math.pi * cutoff / SR)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
        return out
    c = -2.0 * math.pi / SR
    for i, v in enumerate(x):
        y += (1.0 - math.exp(c * cutoff[i])) * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def biquad_bandpass(x, freq, q):
    """Constant-peak band-pass (RBJ cookbook)."""
    w = 2.0 * math.pi * freq / SR
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def svf_bandpass(x, freqs, q):
    """State-variable band-pass with a per-sample centre frequency (formants, wah)."""
    out = [0.0] * len(x)
    low = band = 0.0
    damp = 1.0 / q
    k = math.pi / SR
    for i, v in enumerate(x):
        f = 2.0 * math.sin(k * min(freqs[i], SR / 6.0))
        low += f * band
        high = v - low - damp * band
        band += f * high
        out[i] = band
    return out


def fade(x, fin, fout):
    """Short linear fades (seconds) so one-shots start and stop without clicks."""
    n = len(x)
    a = min(n, secs(fin))
    b = min(n, secs(fout))
    for i in range(a):
        x[i] *= i / a
    for i in range(b):
        x[n - 1 - i] *= i / b
    return x


def trim_tail(x, floor=1e-4, keep=0.01):
    """Drop the inaudible end of a one-shot."""
    i = len(x) - 1
    while i > 0 and abs(x[i]) < floor:
        i -= 1
    return x[:min(len(x), i + secs(keep))]


def _comb(x, delay, feedback, damp, wrap):
    n = len(x)
    y = [0.0] * n
    lp = 0.0
    start = max(0, n - secs(3.0)) if wrap else n
    # With wrap, a first pass over the loop's last seconds fills the delay
    # line, so the first samples already hear the tails of the end.
    for rng_ in ((range(start, n), range(n)) if wrap else (range(n),)):
        for i in rng_:
            j = i - delay
            prev = y[j] if (j >= 0 or wrap) else 0.0
            lp = prev + damp * (lp - prev)
            y[i] = x[i] + feedback * lp
    return y


def _allpass(x, delay, g, wrap):
    n = len(x)
    y = [0.0] * n
    start = max(0, n - secs(3.0)) if wrap else n
    for rng_ in ((range(start, n), range(n)) if wrap else (range(n),)):
        for i in rng_:
            j = i - delay
            if j >= 0 or wrap:
                xd, yd = x[j], y[j]
            else:
                xd = yd = 0.0
            y[i] = -g * x[i] + xd + g * yd
    return y


def reverb(x, size=1.0, feedback=0.78, damp=0.35, spread=0, wrap=False):
    """Schroeder-style room: four damped combs then two all-passes. Returns the
    wet signal only. spread offsets the delays to decorrelate stereo sides."""
    if not wrap:
        x = x + [0.0] * secs(1.5 * size)
    combs = [1116, 1188, 1277, 1356]
    wet = [0.0] * len(x)
    for d in combs:
        dd = int((d + spread) * size)
        wet = [a + b for a, b in zip(wet, _comb(x, dd, feedback, damp, wrap))]
    wet = scale(wet, 0.25)
    for d in (556, 441):
        wet = _allpass(wet, int((d + spread) * size), 0.5, wrap)
    return wet


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def db(v):
    return 20.0 * math.log10(max(v, 1e-12))


def normalize(chans, peak_db):
    p = max(peak(c) for c in chans) or 1.0
    g = 10.0 ** (peak_db / 20.0) / p
    return [scale(c, g) for c in chans]


def write_wav(path, chans):
    """16-bit PCM; chans is a list of equally long channels in -1..1."""
    n = len(chans[0])
    with wave.open(path, "wb") as w:
        w.setnchannels(len(chans))
        w.setsampwidth(2)
        w.setframerate(SR)
        if len(chans) == 1:
            frames = [int(round(max(-1.0, min(1.0, v)) * 32767)) for v in chans[0]]
        else:
            frames = [0] * (n * len(chans))
            for c, ch in enumerate(chans):
                frames[c::len(chans)] = [int(round(max(-1.0, min(1.0, v)) * 32767)) for v in ch]
        w.writeframes(struct.pack("<%dh" % len(frames), *frames))


def read_wav(path):
    with wave.open(path, "rb") as w:
        nch, width, n = w.getnchannels(), w.getsampwidth(), w.getnframes()
        assert width == 2, path
        data = struct.unpack("<%dh" % (n * nch), w.readframes(n))
    return [[v / 32768.0 for v in data[c::nch]] for c in range(nch)]


def rng_for(name):
    """Fixed seed per sound, so every build makes identical files."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2 ** 31
    return random.Random(seed)
