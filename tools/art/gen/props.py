"""Restaurant props: drink machine, drink pick-up, trash bin, phone, clock face and hand."""
import math
import os
import sys

from svgkit import *  # noqa: F401,F403
import layout as L

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "food"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "characters"))
import dishes  # noqa: E402  the menu items' drawings, shared with the food pictures

# The machine picture's top-left sits at room (0, 146); its origin is the machine's room position.
MACH_W, MACH_H = 106, 210
MACH_TOP = 146
MACH_ORIGIN = (L.MACHINE[0], L.MACHINE[1] - MACH_TOP)
GLASS_W, GLASS_H, GLASS_ORIGIN = 50, 62, (25, 36)
# Room box of the dispenser niche in the tower's front, around the waiting glass (layout.PICKUP).
NICHE = (L.PICKUP[0] - 27, L.PICKUP[1] - 38, L.PICKUP[0] + 27, L.PICKUP[1] + 28)


def machine():
    p = [ellipse(53, 204, 50, 5, OUT, stroke=None, extra='opacity="0.18"')]
    # Tower body.
    p.append(rect(6, 30, 94, 172, RED, r=14))
    p.append(rect(12, 36, 10, 160, "#f36b77", r=5, stroke=None))
    p.append(rect(84, 36, 10, 160, RED_D, r=5, stroke=None))
    # Marquee on top.
    p.append(rect(2, 6, 102, 36, CHROME, r=14))
    p.append(rect(10, 10, 86, 28, CREAM, r=10, sw=2))
    p.append(text(53, 32, "SODA", 22, fill=RED_D, stroke=None))
    p.append(circle(18, 7, 5, SUN, sw=2))
    p.append(circle(88, 7, 5, SUN, sw=2))
    # The dispenser: a chrome-framed niche set into the front, spout above, drip tray below;
    # the waiting glass is drawn inside it.
    x0, x1 = NICHE[0], NICHE[2]
    y0, y1 = NICHE[1] - MACH_TOP, NICHE[3] - MACH_TOP
    p.append(rect(x0 - 5, y0 - 5, x1 - x0 + 10, y1 - y0 + 10, CHROME, r=10))
    p.append(rect(x0, y0, x1 - x0, y1 - y0, "#5b4a5e", r=6, sw=2.5))
    p.append(rect(x0 + 2, y0 + 2, x1 - x0 - 4, 11, "#7a6a7d", r=4, stroke=None))
    p.append(rect(x0 - 2, y0 - 3, x1 - x0 + 4, 2.5, WHITE, r=1.2, stroke=None, extra='opacity="0.9"'))
    cx = (x0 + x1) / 2
    p.append(rect(cx - 7, y0 - 1, 14, 9, CHROME_D, r=3, sw=2))
    p.append(rect(x0 + 2, y1 - 9, x1 - x0 - 4, 7, CHROME_D, r=3, sw=2))
    for x in range(int(x0) + 5, int(x1) - 4, 7):
        p.append(line(x + 2, y1 - 7, x + 2, y1 - 4, stroke=OUT, sw=1.5, extra='opacity="0.6"'))
    for i, c in enumerate((SUN, MINT, SKY)):
        p.append(circle(30 + i * 23, 136, 8, c, sw=2.5))
        p.append(circle(28 + i * 23, 133, 2.5, WHITE, stroke=None, extra='opacity="0.8"'))
    p.append(rect(24, 154, 58, 10, OUT, r=5, stroke=None, extra='opacity="0.55"'))
    p.append(rect(6, 176, 94, 28, CHROME, r=8))
    p.append(rect(12, 182, 82, 4, WHITE, r=2, stroke=None))
    return doc(MACH_W, MACH_H, "".join(p))


def glass():
    """The waiting drink, lit up inside the machine's niche so it reads as ready to pick up: the same
    soda as the order bubble, the tray and the cards (the menu items' one drawing)."""
    w, h = GLASS_W, GLASS_H
    p = ['<radialGradient id="lit" cx="0.5" cy="0.55" r="0.6"><stop offset="0" stop-color="#fff3a6" '
         'stop-opacity="0.85"/><stop offset="1" stop-color="#ffc93c" stop-opacity="0.12"/></radialGradient>',
         rect(0, 0, w, h, "url(#lit)", r=8, stroke=None)]
    p.append(ellipse(25, 58, 14, 2.5, OUT, stroke=None, extra='opacity="0.25"'))
    size = 54
    p.append(dishes.draw(0, (w - size) / 2, h - 4 - size * 44 / 48, size, 2.5))
    return doc(w, h, "".join(p))


def basura():
    w, h = 56, 80
    p = [ellipse(28, 77, 26, 3.5, OUT, stroke=None, extra='opacity="0.2"')]
    p.append(path("M7,22 L49,22 L45,74 Q44,77 41,77 L15,77 Q12,77 11,74 Z", MINT, sw=3))
    p.append(path("M12,26 L17,26 L19,73 L15,73 Z", "#8ee6cd", stroke=None))
    p.append(path("M40,26 L45,26 L42,73 L38,73 Z", MINT_D, stroke=None))
    p.append(path("M7,22 L49,22 L45,74 Q44,77 41,77 L15,77 Q12,77 11,74 Z", "none", sw=3))
    p.append(rect(10, 40, 36, 5, MINT_D, r=2.5, stroke=None))
    # A crumpled paper peeking out under the lid.
    p.append(path("M30,20 l5,-8 l6,3 l1,6 z", WHITE, sw=2))
    p.append(path("M4,13 Q28,2 52,13 L52,22 L4,22 Z", CHROME, sw=3))
    p.append(path("M9,12 Q28,5 46,12", "none", stroke=WHITE, sw=2.5, extra='opacity="0.9"'))
    p.append(rect(21, 2, 14, 7, CHROME_D, r=3.5, sw=2.5))
    p.append(rect(2, 19, 52, 6, CHROME_D, r=3, sw=2.5))
    # Swing arrow marking the bin's purpose.
    p.append(path("M21,54 l7,7 l7,-7", "none", stroke=WHITE, sw=3.5))
    p.append(line(28, 60, 28, 48, stroke=WHITE, sw=3.5))
    return doc(w, h, "".join(p))


# Drawn at 64 x 76 and shown smaller, so the music button has its own space below it.
PHONE_SCALE = 54 / 64
PHONE_W, PHONE_H = 54, 64


def telefono():
    # In the picture's own 64 x 76 units; scaled on the way out.
    p = [rect(10, 14, 44, 58, RED, r=12)]
    p.append(rect(15, 19, 6, 48, "#f36b77", r=3, stroke=None))
    p.append(rect(44, 19, 6, 48, RED_D, r=3, stroke=None))
    p.append(circle(32, 46, 15, CREAM, sw=2.5))
    for i in range(10):
        a = math.radians(-60 + i * 30)
        if i in (7, 8):
            continue
        p.append(circle(32 + 10 * math.cos(a), 46 + 10 * math.sin(a), 2.6, WHITE, stroke=OUT, sw=1.2))
    p.append(circle(32, 46, 4, RED_D, sw=1.5))
    # Handset resting on top.
    hand = "M4,16 Q4,4 14,4 L50,4 Q60,4 60,16 L52,18 Q50,12 44,12 L20,12 Q14,12 12,18 Z"
    p.append(path(hand, RED, sw=3))
    p.append(path("M8,12 Q9,7 15,7 L30,7", "none", stroke="#f36b77", sw=2.5))
    # Coiled cord down the side.
    cord = "M10,64 " + " ".join(f"q-6,{3} 0,{6}" for _ in range(3))
    p.append(path(cord, "none", sw=2.5))
    return doc(PHONE_W, PHONE_H, group("".join(p), f"scale({PHONE_SCALE})"))


CLOCK = 54


def reloj():
    s = 58
    c = s / 2
    p = [circle(c + 1.5, c + 2, 26, OUT, stroke=None, extra='opacity="0.2"'),
         circle(c, c, 26, RED, sw=3), circle(c, c, 20.5, CREAM, sw=2)]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = 15.5 if i % 3 else 13.5
        p.append(line(c + r0 * math.cos(a), c + r0 * math.sin(a), c + 18 * math.cos(a),
                      c + 18 * math.sin(a), stroke=OUT, sw=2 if i % 3 else 2.6))
    p.append(path(f"M{c - 14},{c - 12} Q{c - 10},{c - 18} {c - 3},{c - 19}", "none", stroke=WHITE, sw=2.5,
                  extra='opacity="0.8"'))
    # Drawn at 58 and shown at CLOCK, so it fits between the bubbles of seats 1 and 2.
    return doc(CLOCK, CLOCK, group("".join(p), f"scale({CLOCK / s})"))


def aguja():
    w, h = 12, 32
    p = [path("M6,2 L9.5,22 L2.5,22 Z", RED, sw=2.2),
         circle(6, 24, 4.5, SUN, sw=2.2), circle(6, 24, 1.5, OUT, stroke=None)]
    return doc(w, h, "".join(p))


def sprites():
    return [
        # The lamps' tips stay out of the tap box, clear of the music button above.
        dict(name="maquina_bebidas", group="scene", size=[MACH_W, MACH_H], origin=list(MACH_ORIGIN),
             shape="rect", box=[0.5, 4, MACH_W - 0.5, 209], frames=[machine()]),
        dict(name="comida0", group="scene", size=[GLASS_W, GLASS_H], origin=list(GLASS_ORIGIN),
             shape="rect", frames=[glass()]),
        dict(name="basura", group="scene", size=[56, 80], origin=[28, 80], shape="rect",
             frames=[basura()]),
        dict(name="telefono", group="scene", size=[PHONE_W, PHONE_H],
             origin=[PHONE_W // 2, PHONE_H // 2], shape="rect",
             frames=[telefono()]),
        dict(name="reloj", group="scene", size=[CLOCK, CLOCK], origin=[CLOCK // 2, CLOCK // 2], shape="none",
             frames=[reloj()]),
        dict(name="aguja_reloj", group="scene", size=[12, 32], origin=[6, 24], shape="none",
             frames=[aguja()]),
    ]
