"""Recipes for the sound effects. Each returns one mono channel; one-shots get
tiny fades, the loop and the drink machine are built on circular buffers."""

import math

from synth import (SR, secs, midi_hz, harmonic_table, osc, sweep, perc, adsr, mul,
                   add_into, lowpass, highpass, biquad_bandpass, svf_bandpass, noise,
                   saw_amps, reverb, fade, trim_tail, rng_for)
from instruments import PITCHED, DRUMS


def _with_room(dry, amount, size=0.7):
    wet = reverb(dry, size, feedback=0.72, damp=0.4)
    out = dry + [0.0] * (len(wet) - len(dry))
    return [a + amount * b for a, b in zip(out, wet)]


def _finish(x, longest, fin=0.002, fout=0.03):
    x = trim_tail(x)[:secs(longest)]
    return fade(x, fin, fout)


def _play(out, inst, note, t, held, vel, gain=1.0):
    add_into(out, PITCHED[inst](note, held, vel), secs(t), gain)


def abrir_tienda(rng):
    """Doors open: a run up on the xylophone, a bright chord and the shop bell."""
    out = [0.0]
    for k, n in enumerate((67, 72, 76, 79)):
        _play(out, "xylo", n, 0.075 * k, 0.1, 0.8, 0.8)
    for n in (60, 64, 67, 72):
        _play(out, "marimba", n, 0.32, 0.6, 0.8, 0.5)
    _play(out, "piano", 48, 0.32, 0.6, 0.6, 0.35)
    _play(out, "bell", 96, 0.32, 0.4, 1.0, 0.9)
    _play(out, "bell", 100, 0.5, 0.4, 0.9, 0.8)
    _play(out, "bell", 96, 0.68, 0.4, 0.7, 0.6)
    return _finish(_with_room(out, 0.25), 1.9)


def new_recipe(rng):
    """Something new in the kitchen: brass pickup, a rising answer, sparkles."""
    out = [0.0]
    for k in range(3):
        _play(out, "brass", 67, 0.11 * k, 0.07, 0.7, 0.7)
    _play(out, "brass", 72, 0.33, 0.32, 0.9, 0.8)
    _play(out, "brass", 76, 0.7, 0.12, 0.8, 0.7)
    _play(out, "brass", 79, 0.84, 0.12, 0.8, 0.7)
    for n, g in ((72, 0.6), (76, 0.55), (79, 0.55), (84, 0.6)):
        _play(out, "brass", n, 1.0, 0.85, 0.9, g)
    _play(out, "upright", 36, 1.0, 0.8, 0.9, 0.8)
    for k, n in enumerate((84, 86, 88, 91, 93, 96, 100)):
        _play(out, "bell", n, 1.0 + 0.045 * k, 0.2, 0.6, 0.35)
    add_into(out, DRUMS["kick"](rng), secs(1.0), 0.5)
    return _finish(_with_room(out, 0.3), 2.4, fout=0.15)


def goal_reached(rng):
    """Goal made: da-da-DAAA with a cymbal swell."""
    out = [0.0]
    _play(out, "brass", 67, 0.0, 0.09, 0.8, 0.7)
    _play(out, "brass", 72, 0.13, 0.09, 0.85, 0.7)
    for n, g in ((64, 0.45), (67, 0.5), (72, 0.6), (76, 0.6), (79, 0.55)):
        _play(out, "brass", n, 0.27, 0.8, 1.0, g)
    _play(out, "upright", 36, 0.27, 0.8, 1.0, 0.9)
    add_into(out, DRUMS["kick"](rng), secs(0.27), 0.6)
    crash = highpass(noise(secs(1.1), rng), 3500.0)
    add_into(out, mul(crash, perc(len(crash), 0.005, 1.0)), secs(0.27), 0.18)
    for k, n in enumerate((88, 91, 96)):
        _play(out, "xylo", n, 0.3 + 0.06 * k, 0.1, 0.6, 0.35)
    return _finish(_with_room(out, 0.25), 1.6, fout=0.12)


def level_failed(rng):
    """Sad trombone: four falling notes through a plunger-mute wah, the last
    one wobbling and sagging."""
    notes = [(62, 0.0, 0.34), (61, 0.4, 0.34), (60, 0.8, 0.34), (59, 1.2, 0.8)]
    n = secs(2.35)
    freq = [midi_hz(62)] * n
    amp = [0.0] * n
    cut = [250.0] * n
    for k, (note, t0, dur) in enumerate(notes):
        a, b = secs(t0), min(n, secs(t0 + dur))
        last = k == len(notes) - 1
        for i in range(a, n if last else b + secs(0.06)):
            if i >= n:
                break
            x = (i - a) / SR
            f = midi_hz(note) * (1.0 + 0.03 * math.exp(-x / 0.03))
            if last:
                depth = min(1.0, x / 0.3) * 0.025
                f *= 1.0 + depth * math.sin(2 * math.pi * 5.0 * x)
                f *= 2.0 ** (-1.3 * max(0.0, x - 0.45) ** 2 / 12.0)
            freq[i] = f
        release = secs(0.12 if last else 0.03)
        for i in range(a, min(n, b + 5 * release)):
            x = (i - a) / SR
            rise = min(1.0, x / 0.03)
            fall = 1.0 if i < b else math.exp(-(i - b) / release)
            amp[i] = max(amp[i], rise * fall)
            if last:
                # slow, tired wah that closes as the note sags
                cut[i] = 300.0 + 1400.0 * (0.6 + 0.4 * math.sin(2 * math.pi * 2.5 * x)) \
                    * math.exp(-x / 1.2)
            else:
                cut[i] = 300.0 + 1500.0 * math.sin(math.pi * min(1.0, x / dur)) ** 1.5
    table = harmonic_table(saw_amps(40), 300.0)
    ph = 0.0
    raw = [0.0] * n
    k = 4096 / SR
    for i in range(n):
        ph += freq[i] * k
        raw[i] = table[int(ph) & 4095] * amp[i]
    x = lowpass(lowpass(raw, cut), cut)
    return _finish(_with_room(x, 0.18, 0.8), 2.4, fout=0.1)


def _clap_bank(rng, count=48):
    bank = []
    for _ in range(count):
        n = secs(0.07)
        nz = biquad_bandpass(noise(n, rng), rng.uniform(900.0, 2600.0), rng.uniform(0.9, 2.0))
        bank.append(mul(nz, perc(n, 0.001, rng.uniform(0.025, 0.06))))
    return bank


def _cheer(rng):
    """A distant 'woo!': a gliding voice through two vowel formants."""
    dur = rng.uniform(0.45, 0.7)
    n = secs(dur)
    f0 = rng.uniform(240.0, 420.0)
    table = harmonic_table(saw_amps(30), f0)
    out = sweep(table, f0, f0 * rng.uniform(1.3, 1.6), n, 0.6)
    vib = osc(harmonic_table([1.0], 6.0), 6.0, n)
    out = [v * (1.0 + 0.1 * w) for v, w in zip(out, vib)]
    f1 = [350.0 + 350.0 * i / n for i in range(n)]
    f2 = [800.0 + 500.0 * i / n for i in range(n)]
    voiced = [a + 0.6 * b for a, b in zip(svf_bandpass(out, f1, 5.0), svf_bandpass(out, f2, 6.0))]
    return mul(voiced, adsr(n, 0.06, 0.2, 0.8, 0.12, secs(dur - 0.1)))


def _whistle(rng):
    """Two-finger whistle: up-sweep, then a falling tail."""
    n1, n2 = secs(0.22), secs(0.35)
    base = rng.uniform(1900.0, 2400.0)
    up = sweep(harmonic_table([1.0], base), base * 0.8, base * 1.25, n1, 0.5)
    down = sweep(harmonic_table([1.0], base), base * 1.25, base * 0.9, n2, 1.5)
    tone = mul(up, adsr(n1, 0.03, 0.1, 1.0, 0.02)) + mul(down, adsr(n2, 0.005, 0.2, 0.8, 0.1, secs(0.25)))
    air = lowpass(highpass(noise(len(tone), rng), 1500.0), 5000.0)
    return [0.8 * a + 0.05 * b * abs(a) for a, b in zip(tone, air)]


def _applause(rng, length, clappers, wrap, swell=None):
    n = secs(length)
    out = [0.0] * n
    bank = _clap_bank(rng)
    for _ in range(clappers):
        rate = rng.uniform(3.2, 5.5)
        gain = rng.uniform(0.25, 1.0)
        t0 = rng.uniform(0.0, 1.0 / rate)
        if wrap:
            # a whole number of claps round the loop, so no hiccup at the join
            rate = round(rate * length) / length
        for k in range(int((length - t0) * rate) + 1):
            t = t0 + k / rate + rng.uniform(-0.01, 0.01)
            if not 0.0 <= t < length:
                continue
            g = gain * rng.uniform(0.7, 1.0) * (swell(t) if swell else 1.0)
            add_into(out, bank[rng.randrange(len(bank))], secs(t), g, wrap=wrap)
    return out


def aplausos(rng):
    """A warm round of applause with a couple of cheers and a whistle."""
    def swell(t):
        return min(1.0, t / 0.35) * (1.0 if t < 2.0 else max(0.0, 1.0 - (t - 2.0) / 1.0))
    out = _applause(rng, 3.0, 26, False, swell)
    add_into(out, _cheer(rng), secs(0.4), 0.5)
    add_into(out, _cheer(rng), secs(1.1), 0.35)
    add_into(out, _whistle(rng), secs(0.7), 0.35)
    add_into(out, _whistle(rng), secs(1.6), 0.25)
    return _finish(_with_room(out, 0.35, 1.2), 3.2, fout=0.3)


def aplausos_largos_game_completed(rng):
    """Ten seconds of standing ovation that loop without a seam: claps, cheers
    and whistles are laid on a circular buffer, then a circular room."""
    length = 10.0
    out = _applause(rng, length, 34, True)
    for t in (0.6, 2.9, 5.2, 7.7, 9.4):
        add_into(out, _cheer(rng), secs(t), rng.uniform(0.3, 0.5), wrap=True)
    for t in (1.7, 4.3, 6.6, 9.0):
        add_into(out, _whistle(rng), secs(t), rng.uniform(0.2, 0.35), wrap=True)
    wet = reverb(out, 1.2, feedback=0.72, damp=0.4, wrap=True)
    return [a + 0.35 * b for a, b in zip(out, wet)]


def _ting(note, partials, decay, n):
    f = midi_hz(note)
    out = [0.0] * n
    for ratio, amp in partials:
        s = osc(harmonic_table([1.0], f * ratio), f * ratio, n)
        e = perc(n, 0.0015, decay / ratio ** 0.5)
        out = [o + amp * a * b for o, a, b in zip(out, s, e)]
    return out


def cling_money(rng):
    """Coin into the till: two soft metal tings a fifth apart. Few, low
    overtones so it stays pleasant when it rains coins."""
    n = secs(0.4)
    partials = ((1.0, 1.0), (2.0, 0.12), (2.76, 0.18), (5.4, 0.04))
    out = [0.0] * n
    add_into(out, _ting(91, partials, 0.3, n), 0, 0.7)
    add_into(out, _ting(98, partials, 0.28, n - secs(0.06)), secs(0.06), 0.8)
    out = lowpass(out[:n], 7000.0)
    return _finish(out, 0.4, fout=0.05)


def plop(rng):
    """Order bubble appears: a round little pop that rises in pitch."""
    n = secs(0.15)
    body = sweep(harmonic_table([1.0, 0.08], 300.0), 260.0, 760.0, n, 0.45)
    env = perc(n, 0.003, 0.12)
    return _finish(mul(body, env), 0.15, fin=0.001, fout=0.02)


def click(rng):
    """UI tap: a dry tick with a little wooden body."""
    n = secs(0.08)
    tick = mul(osc(harmonic_table([1.0], 1800.0), 1800.0, n), perc(n, 0.0005, 0.025))
    wood = mul(osc(harmonic_table([1.0, 0.2], 650.0), 650.0, n), perc(n, 0.001, 0.05))
    snap = biquad_bandpass(noise(n, rng), 3000.0, 1.5)
    snap = mul(snap, perc(n, 0.0003, 0.008))
    out = [0.5 * a + 0.6 * b + 0.5 * c for a, b, c in zip(tick, wood, snap)]
    return _finish(out, 0.08, fin=0.0005, fout=0.015)


def riiiiing(rng):
    """Old desk phone: a hammer rattling between two bells at 20 Hz."""
    n = secs(1.5)
    out = [0.0] * n
    strikes = []
    for f in (1040.0, 1310.0):
        m = secs(0.5)
        s = [0.0] * m
        for ratio, amp, dec in ((1.0, 1.0, 0.45), (2.32, 0.3, 0.25), (3.9, 0.12, 0.12)):
            tone = osc(harmonic_table([1.0], f * ratio), f * ratio, m)
            s = [a + amp * b * c for a, b, c in zip(s, tone, perc(m, 0.001, dec))]
        strikes.append(s)
    k = 0
    t = 0.0
    while t < 1.15:
        add_into(out, strikes[k % 2], secs(t), 0.35 * rng.uniform(0.85, 1.0))
        t += 0.025
        k += 1
    stop = secs(1.15)
    rattle = mul(highpass(noise(n, rng), 2500.0),
                 [1.0 if i < stop else math.exp(-(i - stop) / secs(0.01)) for i in range(n)])
    out = [a + 0.02 * b for a, b in zip(out[:n], rattle)]
    out = lowpass(out, 6000.0)
    return _finish(out, 1.5, fin=0.003, fout=0.15)


def _circular_filter(fn, x, *args):
    """Run a stateful filter twice round a loop and keep the second lap, so
    its state at the start is what the end left behind."""
    y = fn(x + x, *args)
    return y[len(x):]


def maquina(rng):
    """Drink machine, one pump cycle. It is restarted every time it ends, so the
    buffer is circular: hum, whirr and gurgles all wrap round, and the cycle is
    quietest at the join."""
    length = 0.8
    n = secs(length)
    t = [i / SR for i in range(n)]
    hum = [0.5 * math.sin(2 * math.pi * 100.0 * x) + 0.25 * math.sin(2 * math.pi * 200.0 * x + 0.5)
           + 0.12 * math.sin(2 * math.pi * 300.0 * x + 1.1) for x in t]
    whirr_src = noise(n, rng)
    whirr = _circular_filter(biquad_bandpass, whirr_src, 950.0, 3.0)
    wob = [0.6 + 0.4 * math.sin(2 * math.pi * 12.5 * x) for x in t]
    whirr = [a * b * 1.8 for a, b in zip(whirr, wob)]
    gurgle = [0.0] * n
    for _ in range(9):
        m = secs(rng.uniform(0.03, 0.06))
        f0 = rng.uniform(280.0, 450.0)
        bub = sweep(harmonic_table([1.0], f0), f0, f0 * rng.uniform(1.8, 2.6), m, 0.7)
        bub = mul(bub, adsr(m, 0.004, 0.02, 0.5, 0.01, m - secs(0.012)))
        add_into(gurgle, bub, secs(rng.uniform(0.15, 0.65)), rng.uniform(0.3, 0.6), wrap=True)
    cycle = [0.55 - 0.45 * math.cos(2 * math.pi * x / length) for x in t]
    out = [(0.5 * h + 0.35 * w) * (0.6 + 0.4 * c) + g * c
           for h, w, g, c in zip(hum, whirr, gurgle, cycle)]
    out = _circular_filter(lowpass, out, 5000.0)
    return fade(out, 0.004, 0.004)


# name: (recipe, loops)
EFFECTS = {
    "abrir_tienda": (abrir_tienda, False),
    "new_recipe": (new_recipe, False),
    "goal_reached": (goal_reached, False),
    "level_failed": (level_failed, False),
    "aplausos": (aplausos, False),
    "aplausos_largos_game_completed": (aplausos_largos_game_completed, True),
    "cling_money": (cling_money, False),
    "plop": (plop, False),
    "click": (click, False),
    "riiiiing": (riiiiing, False),
    "maquina": (maquina, False),
}


def render(name):
    return EFFECTS[name][0](rng_for(name))
