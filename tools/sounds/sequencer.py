"""Turns a tune's note data (see tunes/) into a stereo loop. The buffer is
circular: notes and reverb tails that run past the last bar land on the first,
so the file's end joins its start sample-exactly."""

import math
import random
from fractions import Fraction

from synth import SR, add_into, reverb, normalize, rng_for, scale
from instruments import PITCHED, DRUMS

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_INTERVALS = {
    "": (0, 4, 7), "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "69": (0, 4, 9, 14),
    "m": (0, 3, 7), "m7": (0, 3, 7, 10), "m6": (0, 3, 7, 9), "m9": (0, 3, 10, 14),
    "7": (0, 4, 7, 10), "9": (0, 4, 10, 14), "13": (0, 4, 10, 21), "7b9": (0, 4, 10, 13),
    "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14), "maj9": (0, 4, 11, 14),
}

DEGREES = {"R": 0, "b3": 3, "3": 4, "4": 5, "b5": 6, "5": 7, "6": 9, "b7": 10,
           "7": 11, "8": 12, "9": 14, "-5": -5, "-4": -7, "-b7": -2}

VELOCITY = {"X": 1.0, "x": 0.75, "o": 0.5, "g": 0.28, ".": 0.0}


def note_number(tok):
    """"C4" is middle C (60); accidentals '#' and 'b' follow the letter."""
    letter, rest = tok[0].upper(), tok[1:]
    pc = NOTE_BASE[letter]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def parse_chord(sym):
    """"Gm7" -> (root pitch class, intervals, bass pitch class)."""
    bass = None
    if "/" in sym:
        sym, b = sym.split("/")
        bass = note_number(b + "0") % 12
    i = 1
    while i < len(sym) and sym[i] in "#b" and sym[i:] not in CHORD_INTERVALS:
        i += 1
    root = note_number(sym[:i] + "0") % 12
    return root, CHORD_INTERVALS[sym[i:]], (root if bass is None else bass)


def parse_bars(text, beats_per_bar, what):
    """Bars separated by '|', tokens 'NOTE:DUR[:VEL]'. Every bar must add up to
    a whole bar, which catches most typing slips in the note data."""
    events = []
    t = Fraction(0)
    for bar_no, bar in enumerate(text.split("|")):
        start = t
        for tok in bar.split():
            parts = tok.split(":")
            dur = Fraction(parts[1])
            vel = float(parts[2]) if len(parts) > 2 else 0.8
            if parts[0] != "r":
                notes = [note_number(p) for p in parts[0].split("+")]
                events.append((t, notes, dur, vel))
            t += dur
        if t - start != beats_per_bar:
            raise ValueError("%s bar %d has %s beats" % (what, bar_no + 1, t - start))
    return events, t


class Tune:
    def __init__(self, data):
        self.d = data
        self.bpb = data.get("beats_per_bar", 4)
        self.beat_s = 60.0 / data["tempo"]
        self.swing = data.get("swing", 0.5)
        self.rng = random.Random(data["seed"])
        self.chords = []
        t = Fraction(0)
        for bar in data["chords"].split("|"):
            syms = bar.split()
            each = Fraction(self.bpb, len(syms))
            for s in syms:
                self.chords.append((t, parse_chord(s)))
                t += each
        self.total_beats = t
        self.length = int(round(float(t) * self.beat_s * SR))
        self.cache = {}

    # --- time ---------------------------------------------------------------
    def seconds(self, beat):
        """Beat position to seconds, with swing pushing the off-beat eighth late."""
        b = float(beat)
        whole = math.floor(b)
        f = b - whole
        s = self.swing
        f = f / 0.5 * s if f < 0.5 else s + (f - 0.5) / 0.5 * (1.0 - s)
        return (whole + f) * self.beat_s

    def chord_at(self, beat):
        beat = beat % self.total_beats
        cur = self.chords[0][1]
        for t, c in self.chords:
            if t <= beat:
                cur = c
        return cur

    def next_chord_root(self, beat):
        beat = beat % self.total_beats
        for t, c in self.chords:
            if t > beat:
                return c[0]
        return self.chords[0][1][0]

    # --- parts to events (start beat, midi, beats, velocity) ----------------
    def melody_events(self, part):
        events, total = parse_bars(part["notes"], self.bpb, part["inst"])
        if total != self.total_beats:
            raise ValueError("%s covers %s beats, tune has %s" % (part["inst"], total, self.total_beats))
        shift = part.get("transpose", 0)
        return [(t, n + shift, d, v) for t, ns, d, v in events for n in ns]

    def comp_events(self, part):
        lo, hi = part["range"]
        prev = None
        out = []
        pattern = part["rhythm"]
        bars = int(self.total_beats / self.bpb)
        for bar in range(bars):
            rhythm = pattern[bar % len(pattern)]
            for off, dur, vel in rhythm:
                beat = Fraction(bar * self.bpb) + Fraction(off)
                root, ivs, _ = self.chord_at(beat)
                voicing = self.voice(root, ivs, lo, hi, prev, part.get("drop_root", False))
                prev = voicing
                for k, n in enumerate(voicing):
                    out.append((beat + Fraction(k * part.get("strum", 0)), n, Fraction(dur), vel))
        return out

    @staticmethod
    def voice(root, ivs, lo, hi, prev, drop_root):
        tones = [(root + i) % 12 for i in ivs]
        if drop_root and len(tones) > 3:
            tones = tones[1:]
        best = None
        for inv in range(len(tones)):
            order = tones[inv:] + tones[:inv]
            notes = [lo + ((order[0] - lo) % 12)]
            for pc in order[1:]:
                notes.append(notes[-1] + ((pc - notes[-1]) % 12 or 12))
            if notes[-1] > hi:
                continue
            cost = 0 if prev is None else sum(abs(a - b) for a, b in zip(sorted(notes), sorted(prev)))
            if best is None or cost < best[0]:
                best = (cost, notes)
        if best is None:
            n = lo + ((tones[0] - lo) % 12)
            return [n + ((pc - tones[0]) % 12) for pc in tones]
        return best[1]

    def bass_events(self, part):
        lo = part.get("low", 33)
        out = []
        bars = int(self.total_beats / self.bpb)
        pattern = part["pattern"]
        for bar in range(bars):
            line = pattern[bar % len(pattern)]
            t = Fraction(bar * self.bpb)
            for tok in line.split():
                deg, dur = tok.split(":")[:2]
                vel = float(tok.split(":")[2]) if tok.count(":") > 1 else 0.85
                dur = Fraction(dur)
                if deg != "r":
                    root, ivs, bass = self.chord_at(t)
                    # the root degree is the bass note (slash chords); the
                    # others are counted from the chord's own root
                    base = lo + ((root - lo) % 12)
                    if deg == "A":
                        nxt = self.next_chord_root(t)
                        n = lo + ((nxt - lo) % 12)
                        n = n - 1 if (bar + int(t)) % 2 == 0 else n + 1
                    elif deg == "3":
                        n = base + (ivs[1] if len(ivs) > 1 else 4)
                    elif deg == "R":
                        n = lo + ((bass - lo) % 12)
                    else:
                        n = base + DEGREES[deg]
                    out.append((t, n, dur, vel))
                t += dur
        return out

    def drum_events(self, part):
        out = []
        bars = int(self.total_beats / self.bpb)
        pattern = part["pattern"]
        for bar in range(bars):
            line = pattern[bar % len(pattern)].replace(" ", "")
            step = Fraction(self.bpb, len(line))
            for k, ch in enumerate(line):
                if VELOCITY.get(ch, 0.0) > 0.0:
                    out.append((bar * self.bpb + k * step, part["drum"], step, VELOCITY[ch]))
        return out

    # --- audio --------------------------------------------------------------
    def render_note(self, inst, note, held, vel):
        key = (inst, note, int(held * SR) // 64, round(vel, 2))
        s = self.cache.get(key)
        if s is None:
            if inst in DRUMS:
                s = scale(DRUMS[inst](rng_for(repr(key))), key[3])
            else:
                s = PITCHED[inst](note, key[2] * 64 / SR, key[3])
            self.cache[key] = s
        return s

    def render(self):
        n = self.length
        left, right, send = [0.0] * n, [0.0] * n, [0.0] * n
        for part in self.d["parts"]:
            if "drum" in part:
                events = self.drum_events(part)
                inst = part["drum"]
            elif "rhythm" in part:
                events = self.comp_events(part)
                inst = part["inst"]
            elif "pattern" in part:
                events = self.bass_events(part)
                inst = part["inst"]
            else:
                events = self.melody_events(part)
                inst = part["inst"]
            pan = part.get("pan", 0.5)
            gl = math.cos(pan * math.pi / 2) * part.get("gain", 0.5) * 1.4142
            gr = math.sin(pan * math.pi / 2) * part.get("gain", 0.5) * 1.4142
            fx = part.get("send", 0.0)
            legato = part.get("legato", 0.92)
            jitter = part.get("jitter", 0.004)
            for beat, note, dur, vel in events:
                t0 = self.seconds(beat)
                held = max(0.03, (self.seconds(beat + dur) - t0) * legato)
                s = self.render_note(inst, note, held, vel)
                start = int(round((t0 + self.rng.uniform(-jitter, jitter)) * SR))
                g = 1.0 + self.rng.uniform(-0.08, 0.08)
                add_into(left, s, start, gl * g, wrap=True)
                add_into(right, s, start, gr * g, wrap=True)
                if fx:
                    add_into(send, s, start, fx * g * part.get("gain", 0.5), wrap=True)
        room = self.d.get("room", 0.8)
        wet_l = reverb(send, room, wrap=True)
        wet_r = reverb(send, room, spread=23, wrap=True)
        left = [a + b for a, b in zip(left, wet_l)]
        right = [a + b for a, b in zip(right, wet_r)]
        return normalize([left, right], self.d.get("peak_db", -3.0))
