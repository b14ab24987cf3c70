"""fondo_juego (three looks of the diner by time of day) and the counter front (mostrador)."""
from svgkit import *  # noqa: F401,F403
import layout as L

LOOKS = {
    "morning": dict(sky=["#bfe8fb", "#d8f2fd", "#ecf9fe"], sun=("#fff3a6", 160, 52, 20),
                    city=["#9fd9c8", "#b7e3f5", "#a9e6d4"], windows_lit=False, wall=CREAM,
                    stripe="#fbecd0", floor=("#fff4dc", "#d9f2e8"), tint=None, lamps=False,
                    clouds=True, stars=False),
    "afternoon": dict(sky=["#ffd58a", "#ffe2a6", "#fff0c8"], sun=("#fff8d0", 700, 64, 24),
                      city=["#e8b07a", "#f0c48a", "#e9a98a"], windows_lit=False, wall="#fff0d2",
                      stripe="#fae3bd", floor=("#fff0d6", "#ffe2b8"), tint=("#ffb347", 0.06),
                      lamps=False, clouds=True, stars=False),
    "evening": dict(sky=["#3d3170", "#8a4f8f", "#f08a5d"], sun=("#fff2c4", 620, 40, 13),
                    city=["#4a3566", "#5a3f73", "#3e2d5c"], windows_lit=True, wall="#f6e2c4",
                    stripe="#edd2ad", floor=("#f3dfc4", "#c9e4da"), tint=("#3b2a6a", 0.12),
                    lamps=True, clouds=False, stars=True),
}


def window_band(look):
    x0, x1, y0, y1 = L.WINDOW_LEFT, L.WINDOW_RIGHT, L.WINDOW_TOP, L.WINDOW_BOTTOM
    h = y1 - y0
    parts = [f'<clipPath id="win"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{h}"/></clipPath>',
             '<g clip-path="url(#win)">']
    sky = look["sky"]
    for i, c in enumerate(sky):
        parts.append(rect(x0, y0 + h * i / 3, x1 - x0, h / 3 + 1, c, stroke=None))
    scol, sx, sy, sr = look["sun"]
    parts.append(circle(sx, sy, sr + 8, scol, stroke=None, extra='opacity="0.35"'))
    parts.append(circle(sx, sy, sr, scol, stroke=None))
    if look["stars"]:
        import random
        rnd = random.Random(7)
        for _ in range(40):
            parts.append(circle(rnd.uniform(x0, x1), rnd.uniform(y0 + 3, y0 + 45),
                                rnd.choice([0.8, 1.1, 1.5]), "#fff6d8", stroke=None))
    if look["clouds"]:
        for cx, cy, s in [(300, 40, 1.0), (470, 58, 0.8), (610, 36, 1.1), (760, 52, 0.7)]:
            parts.append(group(ellipse(0, 0, 26, 9, WHITE, stroke=None) + ellipse(-12, -5, 12, 9, WHITE, stroke=None)
                               + ellipse(8, -7, 14, 11, WHITE, stroke=None),
                               f"translate({cx},{cy}) scale({s})", 'opacity="0.9"'))
    # Distant street: a row of rounded buildings and trees.
    import random
    rnd = random.Random(3)
    x = x0 - 10
    while x < x1:
        bw = rnd.randint(38, 70)
        bh = rnd.randint(22, 46)
        col = look["city"][rnd.randrange(3)]
        parts.append(rect(x, y1 - bh, bw, bh + 10, col, r=5, stroke=None))
        for wx in range(x + 6, x + bw - 8, 12):
            for wy in range(y1 - bh + 6, y1 - 6, 12):
                lit = look["windows_lit"] and rnd.random() < 0.6
                wc = "#ffd86b" if lit else WHITE
                parts.append(rect(wx, wy, 5, 6, wc, r=1, stroke=None,
                                  extra=f'opacity="{0.9 if lit else 0.35}"'))
        if rnd.random() < 0.5:
            tcol = "#5fbf8f" if not look["windows_lit"] else "#35555a"
            parts.append(circle(x + bw + 6, y1 - 12, 11, tcol, stroke=None))
        x += bw + rnd.randint(2, 14)
    parts.append('</g>')
    # Frame and mullions.
    parts.append(rect(x0, y0, x1 - x0, h, "none", r=6, stroke=OUT, sw=3))
    for mx in L.MULLIONS:
        parts.append(rect(mx - 5, y0, 10, h, CHROME, stroke=OUT, sw=2.5))
        parts.append(rect(mx - 3, y0 + 2, 2.5, h - 4, WHITE, stroke=None, extra='opacity="0.7"'))
    parts.append(rect(x0 - 6, y1 - 3, x1 - x0 + 12, 9, CHROME, r=3, stroke=OUT, sw=2.5))
    return "".join(parts)


def wall(look):
    p = [rect(0, 0, L.W, L.WALL_BASE + 4, look["wall"], stroke=None)]
    for x in range(0, L.W, 28):
        p.append(rect(x, 0, 14, L.WALL_BASE, look["stripe"], stroke=None))
    # Red frieze along the top.
    p.append(rect(0, 0, L.W, 10, RED, stroke=None))
    p.append(rect(0, 10, L.W, 3, RED_D, stroke=None))
    p.append(window_band(look))
    # Wainscot.
    p.append(rect(-4, L.WINDOW_BOTTOM + 10, L.W + 8, L.WALL_BASE - L.WINDOW_BOTTOM - 6, MINT, stroke=OUT, sw=2.5))
    p.append(rect(-4, L.WALL_BASE - 16, L.W + 8, 12, MINT_D, stroke=None))
    for x in range(14, L.W, 40):
        p.append(rect(x, L.WINDOW_BOTTOM + 18, 26, L.WALL_BASE - L.WINDOW_BOTTOM - 38, "#7fe0c4", r=4,
                      stroke=MINT_D, sw=1.5))
    p.append(rect(-4, L.WALL_BASE - 4, L.W + 8, 8, CHROME_D, stroke=OUT, sw=2))
    return "".join(p)


def floor(look):
    a, b = look["floor"]
    y0 = L.WALL_BASE
    p = [rect(0, y0, L.W, L.H - y0, a, stroke=None)]
    s = 32
    for row, y in enumerate(range(y0, L.H, s)):
        for col, x in enumerate(range(-((row % 2) * s), L.W, s * 2)):
            p.append(rect(x + s, y, s, s, b, stroke=None))
    p.append(rect(0, y0, L.W, 6, OUT, stroke=None, extra='opacity="0.12"'))
    return "".join(p)


def booth(x, y):
    """The booth behind a table: a wide tufted bench back between two end panels, so the
    seat reads as a diner booth for a party rather than one person's armchair."""
    top = y - 80
    p = [rect(x - 62, top + 6, 124, 62, RED, r=6, stroke=OUT, sw=3),
         rect(x - 56, top + 12, 112, 50, "#f05a66", r=4, stroke=RED_D, sw=2)]
    p += [line(x + dx, top + 16, x + dx, top + 58, stroke=RED_D, sw=2) for dx in (-37, -19, 0, 19, 37)]
    p += [rect(x - 62, top + 6, 124, 6, CHROME, r=3, stroke=OUT, sw=2)]
    for side in (-1, 1):  # the end panels stand a little taller than the back
        ex = x + side * 64 - 5
        p += [rect(ex, top, 10, 76, RED_D, r=5, stroke=OUT, sw=2.5),
              rect(ex + 2, top + 3, 3, 68, "#f05a66", r=1.5, stroke=None, extra='opacity="0.6"')]
    return "".join(p)


def condiments(x, y):
    """Ketchup, mustard and a napkin box at the table's end, clear of the money note."""
    return (rect(x - 9, y - 16, 18, 14, CHROME, r=2, stroke=OUT, sw=2)
            + rect(x - 6, y - 20, 12, 5, WHITE, r=1.5, stroke=OUT, sw=1.5)
            + path(f"M{x + 13},{y - 3} v-13 q0,-4 3,-6 v-5 h3 v5 q3,2 3,6 v13 z", RED, sw=2)
            + path(f"M{x + 25},{y - 3} v-11 q0,-4 3,-6 v-5 h3 v5 q3,2 3,6 v11 z", "#ffc93c", sw=2))


def table(x, y):
    """A pedestal table in a booth, its top seen from a little above."""
    p = [ellipse(x, y + 48, 44, 7, OUT, stroke=None, extra='opacity="0.15"'),
         rect(x - 6, y + 12, 12, 33, CHROME, stroke=OUT, sw=2.5),
         rect(x - 3, y + 14, 3, 28, WHITE, stroke=None, extra='opacity="0.7"'),
         path(f"M{x - 28},{y + 47} q28,-10 56,0 z", CHROME_D, sw=2.5),
         rect(x - 66, y - 16, 132, 24, "#fffaf0", r=9, stroke=OUT, sw=3),
         rect(x - 58, y - 12, 84, 4, WHITE, r=2, stroke=None),
         rect(x - 66, y + 2, 132, 10, CHROME, r=4, stroke=OUT, sw=2.5),
         rect(x - 60, y + 5, 120, 2.5, WHITE, r=1.2, stroke=None, extra='opacity="0.8"'),
         condiments(x + 40, y - 2)]
    return "".join(p)


def rail():
    """The serving rail where dish stations 8..12 wait, under the tables."""
    x0, x1 = L.RAIL_LEFT, L.RAIL_RIGHT
    p = [rect(x0 + 6, L.RAIL_BOTTOM - 2, x1 - x0 - 12, 10, OUT, r=5, stroke=None, extra='opacity="0.15"'),
         rect(x0, L.RAIL_EDGE, x1 - x0, L.RAIL_BOTTOM - L.RAIL_EDGE, MINT, r=8, stroke=OUT, sw=3),
         rect(x0 + 4, L.RAIL_BOTTOM - 9, x1 - x0 - 8, 6, MINT_D, r=3, stroke=None),
         rect(x0 - 4, L.RAIL_TOP, x1 - x0 + 8, L.RAIL_EDGE - L.RAIL_TOP + 4, "#fffaf0", r=8, stroke=OUT, sw=3),
         rect(x0 - 4, L.RAIL_EDGE - 2, x1 - x0 + 8, 7, CHROME, r=3.5, stroke=OUT, sw=2)]
    for x, _ in L.TABLES:
        p.append(ellipse(x, L.RAIL_TOP + 9, 30, 5.5, CREAM_D, stroke=None))
    return "".join(p)


def counter_front(y0, y1):
    """Counter front face from y0 to y1 (absolute room y); the same drawing in backdrop and mostrador."""
    top = L.COUNTER_EDGE
    p = [rect(-4, top, L.W + 8, L.H - top + 4, RED, stroke=OUT, sw=3)]
    for x in range(10, L.W, 30):
        p.append(rect(x, top + 16, 12, L.H - top - 24, "#f0606c", r=6, stroke=None))
        p.append(rect(x + 12, top + 16, 3, L.H - top - 24, RED_D, r=1.5, stroke=None))
    p.append(rect(-4, top + 4, L.W + 8, 8, CHROME, stroke=OUT, sw=2))
    p.append(rect(-4, top + 5, L.W + 8, 2, WHITE, stroke=None, extra='opacity="0.8"'))
    p.append(rect(-4, L.H - 8, L.W + 8, 12, RED_D, stroke=OUT, sw=2))
    body = "".join(p)
    return (f'<clipPath id="cf{y0}"><rect x="0" y="{y0}" width="{L.W}" height="{y1 - y0}"/></clipPath>'
            f'<g clip-path="url(#cf{y0})">{body}</g>')


def counter_top():
    y0, y1 = L.COUNTER_TOP, L.COUNTER_EDGE
    p = [rect(-4, y0 + 10, L.W + 8, 10, OUT, stroke=None, extra='opacity="0.1"'),
         rect(-4, y0, L.W + 8, y1 - y0 + 2, "#fffaf0", stroke=OUT, sw=3),
         rect(-4, y0 + 3, L.W + 8, 4, WHITE, stroke=None)]
    import random
    rnd = random.Random(11)
    for _ in range(90):
        p.append(circle(rnd.uniform(0, L.W), rnd.uniform(y0 + 8, y1 - 3), rnd.uniform(0.6, 1.3),
                        CREAM_D, stroke=None))
    return "".join(p)


def lamps(look):
    if not look["lamps"]:
        return ""
    p = ['<radialGradient id="glow"><stop offset="0" stop-color="#fff1b0" stop-opacity="0.8"/>'
         '<stop offset="1" stop-color="#ffd36b" stop-opacity="0"/></radialGradient>']
    for x in L.MULLIONS:
        p.append(circle(x, 140, 42, "url(#glow)", stroke=None))
        p.append(path(f"M{x - 9},{134} h18 l-4,10 h-10 z", SUN, sw=2))
        p.append(circle(x, 146, 4, "#fff6c8", stroke=OUT, sw=1.5))
    for x in (30, 824):
        p.append(circle(x, 300, 70, "url(#glow)", stroke=None, extra='opacity="0.35"'))
    return "".join(p)


def backdrop(look_name):
    look = LOOKS[look_name]
    body = [wall(look), floor(look)]
    for x, y in L.TABLES:
        body.append(booth(x, y))
    body.append(lamps(look))
    for x, y in L.TABLES:
        body.append(table(x, y))
    body.append(rail())
    body.append(counter_top())
    body.append(counter_front(L.COUNTER_EDGE - 2, L.H))
    if look["tint"]:
        c, a = look["tint"]
        body.append(rect(0, 0, L.W, L.H, c, stroke=None, extra=f'opacity="{a}"'))
    return doc(L.W, L.H, "".join(body))


def mostrador():
    y0, y1 = L.COUNTER_EDGE - 2, L.MOSTRADOR_BOTTOM
    return doc(L.W, y1 - y0, group(counter_front(y0, y1), f"translate(0,{-y0})"))


def sprites():
    return [
        dict(name="fondo_juego", group="scene", size=[L.W, L.H], origin=[0, 0], shape="rect",
             frames=[backdrop(n) for n in ("morning", "afternoon", "evening")]),
        dict(name="mostrador", group="scene", size=[L.W, L.MOSTRADOR_BOTTOM - L.COUNTER_EDGE + 2],
             origin=[0, 0], shape="none", frames=[mostrador()]),
    ]
