"""Money pictures: the note left on a table (dinero), the flying coin (monedas, spin frames) and
the pale falling banknote of the finale (billete_claro)."""
import math

from style import (MINT, MINT_SHADE, OUTLINE, SUN, SUN_SHADE, THIN, WHITE, doc, ellipse, f, group,
                   path, rrect)

# 48 tall so the tap box is a full fingertip; the bills sit 4 units down in it.
NOTE_W, NOTE_H = 60, 48
NOTE_ORIGIN = (30, 24)
COIN = 22
COIN_ORIGIN = (11, 11)
COIN_FRAMES = 6
PALE_W, PALE_H = 60, 32
PALE_ORIGIN = (30, 16)

NOTE_LIGHT = "#a8ead7"


def _star(cx, cy, r1, r2, sx=1.0):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{f(cx + sx * r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def _bill(w, h, fill, light, ink, sw, emblem):
    out = (f'<rect width="{w}" height="{h}" rx="4" fill="{fill}" stroke="{ink}" '
           f'stroke-width="{sw}"/>')
    out += rrect(4, 4, w - 8, h - 8, 2.5, "none", 0,
                 f' stroke="{light}" stroke-width="1.8"')
    out += ellipse(w / 2, h / 2, h * 0.3, h * 0.3, light, 0)
    out += path(_star(w / 2, h / 2, h * 0.2, h * 0.09), emblem, 0)
    for x in (8, w - 8):
        out += ellipse(x, h / 2, 2.2, 2.2, light, 0)
    return out


def note():
    shadow = ellipse(31, 34, 26, 4.5, OUTLINE, 0, ' opacity="0.2"')
    back = group(_bill(46, 24, MINT_SHADE, MINT, OUTLINE, 3, MINT),
                 "translate(8 5.5) rotate(-6 23 12)")
    front = group(_bill(46, 24, MINT, NOTE_LIGHT, OUTLINE, 3, MINT_SHADE),
                  "translate(6 10.5) rotate(4 23 12)")
    coin = ellipse(48, 27, 7, 5, SUN, THIN) + ellipse(48, 26.6, 4, 2.6, "none", 0,
                                                       f' stroke="{SUN_SHADE}" stroke-width="1.4"')
    # a faint smudge on the table around the note, as wide and tall as the tap box
    pool = ellipse(30, 24, 29.5, 24.5, OUTLINE, 0, ' opacity="0.07"')
    return doc(NOTE_W, NOTE_H, pool + group(shadow + back + front + coin, "translate(0 4)"))


def coin(frame):
    """Half a turn over the frames; the coin's two faces look the same."""
    turn = math.pi * frame / COIN_FRAMES
    w = 9 * abs(math.cos(turn))        # half width of the face
    t = 3 * abs(math.sin(turn))        # how much of the rim shows beside it
    cx, top, bottom = 11, 2, 20
    left, right = cx - t / 2, cx + t / 2
    if w < 1.5:
        return doc(COIN, COIN, rrect(left, top, t, bottom - top, t / 2, SUN_SHADE, THIN))
    rx = w
    # silhouette: the face's left half, the rim band, the back face's right half
    body = path(f"M{f(left)},{top} L{f(right)},{top} A{f(rx)},9 0 0 1 {f(right)},{bottom} "
                f"L{f(left)},{bottom} A{f(rx)},9 0 0 1 {f(left)},{top} Z", SUN_SHADE, THIN)
    body += ellipse(left, 11, w, 9, SUN, THIN)
    body += ellipse(left, 11, w * 0.62, 5.6, "none", 0, f' stroke="{SUN_SHADE}" stroke-width="1.5"')
    if w >= 4:
        body += path(_star(left, 11, 3.4, 1.5, w / 9), WHITE, 0, ' opacity="0.85"')
    return doc(COIN, COIN, body)


def pale_note():
    """Lighter than the table's notes, so the shower reads as background, but outlined like
    everything else."""
    bill = _bill(56, 28, "#eaf8f2", "#c7ebdd", OUTLINE, 2.5, "#a8ead7")
    return doc(PALE_W, PALE_H, group(bill, "translate(2 2)"))
