"""The band: pitched instruments render one note (midi, seconds held, velocity)
to a mono list with its release tail; drums render one hit."""

import math
import random

from synth import (SR, secs, midi_hz, harmonic_table, osc, perc, adsr, mul, scale,
                   lowpass, highpass, biquad_bandpass, noise, saw_amps, square_amps,
                   sweep)


def _blend(a, ea, b, eb):
    return [x * p + y * q for x, p, y, q in zip(a, ea, b, eb)]


def upright_bass(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.12)
    body = osc(harmonic_table([1.0, 0.55, 0.25, 0.12, 0.06], f), f, n)
    env = perc(n, 0.006, 1.6)
    gate = secs(held)
    for i in range(gate, n):
        env[i] *= math.exp(-(i - gate) / secs(0.025))
    thump = osc(harmonic_table([1.0, 0.8, 0.6, 0.5, 0.4, 0.3], f), f, n)
    te = perc(n, 0.003, 0.09)
    return scale(_blend(body, env, thump, [e * 0.35 for e in te]), vel)


def synth_bass(note, held, vel):
    """Round rubbery bass with a little filter snap for the funky groove."""
    f = midi_hz(note)
    n = secs(held + 0.08)
    raw = osc(harmonic_table(saw_amps(24), f), f, n)
    cut = [f * 1.5 + 1600.0 * math.exp(-i / secs(0.06)) for i in range(n)]
    x = lowpass(lowpass(raw, cut), cut)
    env = adsr(n, 0.004, 0.3, 0.65, 0.04, secs(held))
    sub = osc(harmonic_table([1.0], f), f, n)
    return scale([(a * 0.8 + b * 0.5) * e for a, b, e in zip(x, sub, env)], vel)


def soft_bass(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.2)
    x = osc(harmonic_table([1.0, 0.3, 0.1, 0.04], f), f, n)
    env = adsr(n, 0.012, 0.8, 0.55, 0.12, secs(held))
    return scale(mul(x, env), vel)


def piano(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.25)
    bright = osc(harmonic_table([1.0, 0.7, 0.45, 0.3, 0.2, 0.14, 0.1, 0.07, 0.05], f), f, n)
    mellow = osc(harmonic_table([1.0, 0.25, 0.08], f), f, n, 0.25)
    gate = secs(held)
    eb = perc(n, 0.002, 0.35 + 0.2 * vel)
    em = perc(n, 0.004, 2.2 - min(1.2, (note - 48) * 0.03))
    for i in range(gate, n):
        k = math.exp(-(i - gate) / secs(0.06))
        eb[i] *= k
        em[i] *= k
    return scale(_blend(bright, [e * 0.6 * vel for e in eb], mellow, em), vel)


def epiano(note, held, vel):
    """Tine-ish electric piano: sine body plus a short bell bark on the attack."""
    f = midi_hz(note)
    n = secs(held + 0.4)
    body = osc(harmonic_table([1.0, 0.12, 0.03], f), f, n)
    bark = osc(harmonic_table([0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0], f * 1.0), f, n)
    gate = secs(held)
    eb = perc(n, 0.005, 3.0)
    ek = perc(n, 0.001, 0.12)
    for i in range(gate, n):
        k = math.exp(-(i - gate) / secs(0.1))
        eb[i] *= k
    trem = [1.0 + 0.12 * math.sin(2 * math.pi * 4.5 * i / SR) for i in range(n)]
    out = _blend(body, mul(eb, trem), bark, [e * 0.18 * vel for e in ek])
    return scale(out, vel)


def organ(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.08)
    x = osc(harmonic_table([1.0, 0.7, 0.45, 0.0, 0.25, 0.0, 0.0, 0.2], f), f, n,
            vib_rate=6.2, vib_depth=0.06)
    env = adsr(n, 0.01, 0.2, 0.85, 0.04, secs(held))
    return scale(mul(x, env), vel)


def clav(note, held, vel):
    f = midi_hz(note)
    n = secs(min(held, 0.3) + 0.05)
    raw = osc(harmonic_table([1.0, 0.9, 0.75, 0.6, 0.5, 0.4, 0.3, 0.22, 0.16, 0.1], f), f, n)
    cut = [f * 2 + 3500.0 * math.exp(-i / secs(0.05)) for i in range(n)]
    x = lowpass(raw, cut)
    env = adsr(n, 0.002, 0.18, 0.3, 0.03, secs(min(held, 0.3)))
    return scale(mul(x, env), vel)


def vibes(note, held, vel):
    f = midi_hz(note)
    n = secs(max(held, 0.4) + 0.6)
    x = osc(harmonic_table([1.0], f), f, n)
    over = osc(harmonic_table([0.0, 0.0, 0.0, 1.0], f), f, n)
    e1 = perc(n, 0.002, 2.2)
    e2 = perc(n, 0.001, 0.25)
    gate = secs(held + 0.1)
    for i in range(gate, n):
        e1[i] *= math.exp(-(i - gate) / secs(0.15))
    trem = [1.0 - 0.25 * (0.5 + 0.5 * math.sin(2 * math.pi * 5.5 * i / SR)) for i in range(n)]
    return scale(_blend(x, mul(e1, trem), over, [e * 0.35 for e in e2]), vel)


def marimba(note, held, vel):
    f = midi_hz(note)
    n = secs(0.7)
    x = osc(harmonic_table([1.0], f), f, n)
    over = osc(harmonic_table([1.0], f * 3.93), f * 3.93, n)
    e1 = perc(n, 0.002, 0.6 - min(0.3, (note - 60) * 0.01))
    e2 = perc(n, 0.001, 0.1)
    return scale(_blend(x, e1, over, [e * 0.3 for e in e2]), vel)


def xylophone(note, held, vel):
    f = midi_hz(note)
    n = secs(0.45)
    x = osc(harmonic_table([1.0], f), f, n)
    over = osc(harmonic_table([1.0], f * 3.0), f * 3.0, n)
    e1 = perc(n, 0.001, 0.4)
    e2 = perc(n, 0.001, 0.12)
    return scale(_blend(x, e1, over, [e * 0.4 for e in e2]), vel)


def clarinet(note, held, vel):
    """Woody reed lead: hollow odd harmonics, soft attack, late vibrato."""
    f = midi_hz(note)
    n = secs(held + 0.08)
    amps = square_amps(15)
    amps[1] = 0.12
    x = osc(harmonic_table(amps, f), f, n, vib_rate=5.2, vib_depth=0.18,
            vib_delay=secs(0.18))
    x = lowpass(x, 2600.0)
    env = adsr(n, 0.03, 0.25, 0.8, 0.05, secs(held))
    return scale(mul(x, env), vel)


def flute(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.1)
    x = osc(harmonic_table([1.0, 0.25, 0.1, 0.04], f), f, n, vib_rate=5.0,
            vib_depth=0.15, vib_delay=secs(0.12))
    breath = biquad_bandpass(noise(n, random.Random(note)), f * 2.0, 2.0)
    env = adsr(n, 0.04, 0.2, 0.85, 0.07, secs(held))
    return scale([(a + 0.12 * b) * e for a, b, e in zip(x, breath, env)], vel)


def muted_trumpet(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.06)
    raw = osc(harmonic_table(saw_amps(20), f), f, n, vib_rate=5.5, vib_depth=0.12,
              vib_delay=secs(0.2))
    cut = [f * 2.5 + 1800.0 * (1 - math.exp(-i / secs(0.04))) for i in range(n)]
    x = lowpass(lowpass(raw, cut), 3000.0)
    env = adsr(n, 0.02, 0.2, 0.75, 0.04, secs(held))
    return scale(mul(x, env), vel)


def nylon(note, held, vel):
    """Karplus-Strong plucked string for the bossa guitar."""
    f = midi_hz(note)
    n = secs(min(held, 1.6) + 0.1)
    d = SR / f - 0.5
    p = int(d)
    fr = d - p
    rng = random.Random(note * 31 + 5)
    y = lowpass([rng.uniform(-1.0, 1.0) for _ in range(p + 2)], 2500.0) + [0.0] * n
    a, b, c = 0.5 * (1 - fr) * 0.997, 0.5 * 0.997, 0.5 * fr * 0.997
    for i in range(p + 2, n + p + 2):
        y[i] = a * y[i - p] + b * y[i - p - 1] + c * y[i - p - 2]
    out = y[:n]
    gate = secs(min(held, 1.6))
    for i in range(gate, n):
        out[i] *= math.exp(-(i - gate) / secs(0.02))
    out = highpass(out, 80.0)
    return scale(out, vel * 1.4)


def bell(note, held, vel):
    """Small struck bell with inharmonic partials (shop bell, sparkles)."""
    f = midi_hz(note)
    n = secs(max(held, 0.3) + 1.0)
    out = [0.0] * n
    for ratio, amp, dec in ((1.0, 1.0, 1.3), (2.0, 0.5, 0.9), (2.76, 0.35, 0.6),
                            (4.07, 0.2, 0.35), (5.4, 0.12, 0.2)):
        fr = f * ratio
        if fr > SR * 0.45:
            continue
        s = osc(harmonic_table([1.0], fr), fr, n)
        e = perc(n, 0.001, dec)
        out = [o + amp * a * b for o, a, b in zip(out, s, e)]
    return scale(out, vel * 0.5)


def brass(note, held, vel):
    f = midi_hz(note)
    n = secs(held + 0.12)
    raw = osc(harmonic_table(saw_amps(20), f), f, n, vib_rate=5.5, vib_depth=0.1,
              vib_delay=secs(0.25))
    cut = [f * 1.5 + 2200.0 * vel * min(1.0, i / secs(0.05)) for i in range(n)]
    x = lowpass(lowpass(raw, cut), cut)
    env = adsr(n, 0.025, 0.3, 0.8, 0.08, secs(held))
    return scale(mul(x, env), vel)


PITCHED = {
    "upright": upright_bass, "synthbass": synth_bass, "softbass": soft_bass,
    "piano": piano, "epiano": epiano, "organ": organ, "clav": clav, "vibes": vibes,
    "marimba": marimba, "xylo": xylophone, "clarinet": clarinet, "flute": flute,
    "trumpet": muted_trumpet, "nylon": nylon, "bell": bell, "brass": brass,
}


# --- drums ------------------------------------------------------------------

def kick(rng):
    n = secs(0.35)
    body = sweep(harmonic_table([1.0], 60.0), 130.0, 48.0, n, 0.35)
    env = perc(n, 0.002, 0.32)
    click = lowpass(noise(secs(0.006), rng), 3000.0) + [0.0] * (n - secs(0.006))
    return [b * e + 0.3 * c for b, e, c in zip(body, env, click)]


def snare(rng):
    n = secs(0.22)
    tone = sweep(harmonic_table([1.0], 200.0), 230.0, 180.0, n)
    nz = highpass(noise(n, rng), 1200.0)
    e1 = perc(n, 0.001, 0.09)
    e2 = perc(n, 0.001, 0.2)
    return [0.5 * t * a + 0.55 * z * b for t, a, z, b in zip(tone, e1, nz, e2)]


def rim(rng):
    n = secs(0.06)
    t = osc(harmonic_table([1.0, 0.0, 0.3], 1700.0), 1700.0, n)
    e = perc(n, 0.0005, 0.04)
    return mul(t, e)


def hat(rng, length=0.05):
    n = secs(length + 0.02)
    nz = highpass(highpass(noise(n, rng), 6000.0), 6000.0)
    return scale(mul(nz, perc(n, 0.0005, length)), 1.6)


def open_hat(rng):
    return hat(rng, 0.3)


def ride(rng):
    n = secs(0.7)
    nz = highpass(noise(n, rng), 5000.0)
    ping = osc(harmonic_table([1.0, 0.0, 0.0, 0.0, 0.0, 0.3], 520.0), 520.0 * 6, n)
    e = perc(n, 0.001, 0.6)
    ep = perc(n, 0.001, 0.3)
    return [0.5 * a * b + 0.08 * c * d for a, b, c, d in zip(nz, e, ping, ep)]


def brush(rng):
    n = secs(0.18)
    nz = lowpass(highpass(noise(n, rng), 2500.0), 8000.0)
    return mul(nz, adsr(n, 0.03, 0.1, 0.0, 0.05))


def shaker(rng):
    n = secs(0.07)
    nz = highpass(highpass(noise(n, rng), 4500.0), 4500.0)
    return scale(mul(nz, adsr(n, 0.012, 0.04, 0.0, 0.02)), 1.3)


def clap(rng):
    n = secs(0.2)
    nz = biquad_bandpass(noise(n, rng), 1400.0, 1.2)
    env = [0.0] * n
    for k, t in enumerate((0.0, 0.009, 0.018)):
        s = secs(t)
        for i in range(s, n):
            env[i] = max(env[i], math.exp(-(i - s) / secs(0.006 if k < 2 else 0.05)))
    return scale(mul(nz, env), 2.0)


def conga(rng, hz=200.0):
    n = secs(0.3)
    body = sweep(harmonic_table([1.0, 0.1], hz), hz * 1.15, hz, n, 0.3)
    return mul(body, perc(n, 0.001, 0.25))


def conga_hi(rng):
    return conga(rng, 300.0)


DRUMS = {
    "kick": kick, "snare": snare, "rim": rim, "hat": hat, "ohat": open_hat,
    "ride": ride, "brush": brush, "shaker": shaker, "clap": clap,
    "conga": conga, "congahi": conga_hi,
}
