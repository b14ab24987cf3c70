"""Screens: boot picture, menu backdrop and title, new-recipe and final backdrops, screen cover."""
import math
import random

from svgkit import *  # noqa: F401,F403

W, H = 854, 480
PLUM = "#5b4a5e"


def _extruded(x, y, word, size, depth, outline, edge):
    """Letters with a solid red extrusion hanging straight down from them: the extrusion is swept
    from the very outline the letters wear, so its edges meet theirs with no gaps or slivers. It is
    kept out of the letters' counters (a morphological closing of the letters fills them in the
    mask), so a q or a b shows a clean hole instead of a sliver of red."""
    steps = max(2, int(depth))
    offsets = [depth * i / steps for i in range(steps + 1)]
    key = f"x{int(x)}y{int(y)}s{int(size)}"

    def sweep(fill, sw, dx=0.0, dy=0.0):
        return "".join(text(x + dx, y + dy + d, word, size, fill=fill, stroke=fill, sw=sw,
                            anchor="start") for d in offsets)

    close = size * 0.09
    # The region starts inside the picture: the renderer drops a filter whose region begins at
    # negative coordinates when it sits in a mask.
    rx, ry, rw, rh = f(max(0.0, x - size)), f(max(0.0, y - 2 * size)), f(size * 8), f(size * 3)
    region = f'x="{rx}" y="{ry}" width="{rw}" height="{rh}"'
    defs = (f'<defs><filter id="close_{key}" filterUnits="userSpaceOnUse" {region}>'
            f'<feMorphology operator="dilate" radius="{f(close)}"/>'
            f'<feMorphology operator="erode" radius="{f(close)}"/></filter>'
            f'<mask id="solid_{key}" maskUnits="userSpaceOnUse" {region}>'
            f'<rect {region} fill="white"/>'
            + group(text(x, y, word, size, fill="black", stroke="black", sw=2 * outline,
                         anchor="start"), extra=f'filter="url(#close_{key})"')
            + '</mask></defs>')
    behind = (group(sweep(OUT, 2 * (outline + edge), dx=size * 0.04, dy=size * 0.05),
                    extra='opacity="0.28"')
              + sweep(OUT, 2 * (outline + edge))
              + sweep(RED_D, 2 * outline - 1))
    return (defs + group(behind, extra=f'mask="url(#solid_{key})"')
            + text(x, y, word, size, fill=WHITE, stroke=OUT, sw=2 * outline, anchor="start"))


def logo(cx, cy, size=96):
    """The word quenbalo centred on (cx, cy): white letters, thick outline, a red extrusion, and a
    coffee cup seen from above for the final 'o'."""
    word = "quenbal"
    tw = text_width(word, size)
    r = size * 0.3
    total = tw + size * 0.08 + 2 * r + size * 0.3
    x0 = cx - total / 2
    base = cy + size * 0.36
    outline, depth, edge = size * 0.065, size * 0.085, size * 0.03
    body = _extruded(x0, base, word, size, depth, outline, edge)
    ox = x0 + tw + size * 0.08 + r
    oy = base - size * 0.27
    handle = (f"M{ox + r * 0.9},{oy - r * 0.35} q{r * 0.8},0 {r * 0.7},{r * 0.6} "
              f"q-0.1,{r * 0.5} -{r * 0.8},{r * 0.45}")
    rim = r + 2
    cup = ""
    for d in (i * depth / 4 for i in range(5)):
        cup += circle(ox, oy + d, rim + outline + edge, OUT, stroke=None)
    for d in (i * depth / 4 for i in range(5)):
        cup += circle(ox, oy + d, rim + outline, RED_D, stroke=None)
    body += (group(circle(ox + size * 0.04, oy + depth + size * 0.05, rim + outline + edge, OUT,
                          stroke=None), extra='opacity="0.28"')
             + cup
             + path(handle, "none", sw=size * 0.14)
             + path(handle, "none", stroke=WHITE, sw=size * 0.06)
             + circle(ox, oy, rim, WHITE, stroke=OUT, sw=2 * outline,
                      extra='paint-order="stroke"')
             + circle(ox, oy, r * 0.62, WOOD, stroke=WOOD_D, sw=2)
             + path(f"M{ox - r * 0.3},{oy - r * 0.1} q{r * 0.3},-{r * 0.3} {r * 0.5},0", "none",
                    stroke="#e0a878", sw=3))
    for dx in (-r * 0.4, r * 0.35):
        body += path(f"M{ox + dx},{oy - r - 4} q-6,-7 0,-13 q6,-6 0,-13", "none", stroke=WHITE, sw=4,
                     extra='opacity="0.9"')
    return body


def sky_scene(rnd, sky=("#9fdcfb", "#bfe8fb", "#dff4fd")):
    p = []
    for i, c in enumerate(sky):
        p.append(rect(0, i * 100, W, 101 if i < 2 else 210, c, stroke=None))
    for cx, cy, s in ((120, 70, 1.4), (330, 40, 1.0), (700, 60, 1.6), (560, 110, 0.9)):
        p.append(group(ellipse(0, 0, 30, 11, WHITE, stroke=None) + ellipse(-14, -6, 14, 11, WHITE, stroke=None)
                       + ellipse(10, -9, 16, 13, WHITE, stroke=None), f"translate({cx},{cy}) scale({s})",
                       'opacity="0.95"'))
    return "".join(p)


def diner_front():
    """The diner seen from the street, for the menu."""
    p = []
    # Ground and path.
    p.append(rect(0, 300, W, 180, "#8fd45c", stroke=None))
    p.append(rect(0, 300, W, 10, "#62a83a", stroke=None))
    p.append(path("M330,480 L390,360 L464,360 L524,480 Z", "#f2dcb0", stroke=None))
    # Building: a rounded chrome car with a red stripe.
    p.append(rect(40, 150, 774, 220, CHROME, r=60, sw=3.5))
    p.append(rect(40, 290, 774, 30, RED, sw=0, stroke=None))
    p.append(rect(40, 300, 774, 6, WHITE, stroke=None, extra='opacity="0.5"'))
    p.append(rect(40, 150, 774, 220, "none", r=60, sw=3.5))
    # Two windows either side of the door, mirrored about it, clear of its awning.
    for x in (80, 200, 564, 684):
        p.append(rect(x, 196, 90, 76, "#ffe9a6", r=14, sw=3))
        p.append(rect(x + 6, 202, 30, 64, WHITE, r=9, stroke=None, extra='opacity="0.5"'))
        p.append(line(x + 45, 196, x + 45, 272, stroke=OUT, sw=2.5))
    # The door in its own frame, under an awning hung from a rail on the wall.
    p.append(rect(352, 212, 150, 160, CHROME_D, r=12, sw=3))
    p.append(rect(338, 166, 178, 10, RED_D, r=4, sw=2.5))
    for i, x in enumerate(range(346, 508, 27)):
        col = RED if i % 2 == 0 else CREAM
        p.append(path(f"M{x},172 h27 v30 a13.5,8 0 0 1 -27,0 z", col, sw=2.5))
    p.append(rect(362, 220, 130, 150, SKY, r=8, sw=3))
    p.append(rect(368, 226, 56, 138, "#a9dcf7", r=5, stroke=None))
    p.append(line(427, 220, 427, 370, stroke=OUT, sw=3))
    # Sign board on the roof where the title sits.
    p.append(rect(160, 22, 534, 130, "#4a3b5e", r=30, sw=3.5))
    p.append(rect(174, 34, 506, 106, "#5b4a72", r=22, stroke=None))
    for i in range(18):
        a = i / 17
        x = 182 + a * 490
        p.append(circle(x, 28, 4, SUN, sw=1.5))
        p.append(circle(x, 146, 4, SUN, sw=1.5))
    p.append(rect(300, 150, 14, 20, CHROME_D, sw=2.5))
    p.append(rect(540, 150, 14, 20, CHROME_D, sw=2.5))
    # Bushes and lamp posts.
    for x in (30, 250, 610, 830):
        p.append(circle(x, 372, 34, "#5fbf8f", sw=3))
        p.append(circle(x - 10, 362, 12, "#8ee0b0", stroke=None))
    return "".join(p)


def fondo_menu():
    rnd = random.Random(5)
    return doc(W, H, sky_scene(rnd) + diner_front())


def fondo_boot():
    p = [rect(0, 0, W, H, RED, stroke=None), rays(W / 2, H / 2, 700, 32, "#f05a66", rot=-90)]
    p.append(circle(W / 2, H / 2, 190, "#ff6b77", stroke=None, extra='opacity="0.6"'))
    p.append(logo(W / 2, H / 2 - 30, 104))
    p.append(text(W / 2, H / 2 + 110, "the friendliest diner in town", 24, fill=CREAM, stroke=RED_D, sw=4))
    for sx, sy, r in ((140, 110, 16), (720, 120, 13), (180, 380, 11), (690, 370, 17), (430, 70, 10)):
        p.append(poly(star(sx, sy, r, r * 0.45), SUN, sw=2.5))
    return doc(W, H, "".join(p))


def titulo():
    """The menu's wordmark. It breathes up to 1.1 times its height about its centre, so the
    letters sit with their descender and their steam well inside the sign even then."""
    w, h = 500, 150
    size = 78
    p = [logo(w / 2, 93 - size * 0.36, size)]
    return doc(w, h, "".join(p))


def fondo_new_recipe():
    p = [rect(0, 0, W, H, "#fff0c8", stroke=None), rays(W / 2, H / 2 - 10, 700, 24, "#ffe29a", rot=-90)]
    # Kitchen tiles along the bottom and a shelf of pots along the top.
    for y in range(400, H, 26):
        for x in range(-(y // 26 % 2) * 13, W, 26):
            p.append(rect(x, y, 26, 26, MINT if (x // 26 + y // 26) % 2 else "#8ee6cd", stroke=MINT_D, sw=1))
    p.append(rect(-4, 396, W + 8, 8, CHROME, stroke=OUT, sw=2.5))
    p.append(rect(-4, 58, W + 8, 10, WOOD, stroke=OUT, sw=2.5))
    for x, c in ((60, RED), (150, SKY), (700, SUN), (790, MINT)):
        p.append(rect(x - 26, 22, 52, 36, c, r=8, sw=3))
        p.append(rect(x - 32, 20, 64, 8, CHROME, r=4, sw=2.5))
    for x in (250, 604):
        p.append(line(x, 68, x, 100, stroke=OUT, sw=3))
        p.append(circle(x, 112, 14, CHROME, sw=3))
    return doc(W, H, "".join(p))


def fondo_final():
    rnd = random.Random(9)
    p = [rect(0, 0, W, H, "#7ec8f2", stroke=None), rays(W / 2, H / 2, 700, 28, "#9fd8f7", rot=-90)]
    p.append(rect(0, 420, W, 60, "#f2dcb0", stroke=None))
    p.append(rect(0, 418, W, 6, WOOD_D, stroke=None))
    # Bunting: one string swagged between four hooks along the top edge, so no flag hangs over
    # another.
    cols = [RED, SUN, MINT, WHITE, "#a77be3"]
    hooks = [0, W / 3, 2 * W / 3, W]
    for k in range(3):
        x0, x1 = hooks[k], hooks[k + 1]
        pts = []
        for i in range(8):
            t = i / 7
            pts.append((x0 + (x1 - x0) * t, 4 + 38 * math.sin(math.pi * t)))
        p.append(path("M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts), "none", sw=2.5))
        for i in range(7):
            (ax, ay), (bx, by) = pts[i], pts[i + 1]
            mx, my = (ax + bx) / 2, (ay + by) / 2
            p.append(poly([(ax + 4 * (bx - ax) / 40, ay + 4 * (by - ay) / 40),
                           (bx - 4 * (bx - ax) / 40, by - 4 * (by - ay) / 40), (mx, my + 26)],
                          cols[(3 * k + i) % 5], sw=2.5))
    for x in hooks:
        p.append(circle(min(max(x, 6), W - 6), 5, 5, CHROME, sw=2.5))
    # The confetti falls over this picture, drawn by the game (extras.confetti).
    # Balloons.
    for x, y, c in ((90, 170, RED), (140, 210, SUN), (730, 180, MINT), (790, 150, "#a77be3")):
        p.append(path(f"M{x},{y + 34} q-8,40 6,80", "none", sw=2))
        p.append(ellipse(x, y, 26, 32, c, sw=3))
        p.append(ellipse(x - 9, y - 12, 6, 10, WHITE, stroke=None, extra='opacity="0.6"'))
    return doc(W, H, "".join(p))


def fade():
    """The screen cover: an awning curtain with the name; it must cover every pixel."""
    p = [rect(0, 0, W, H, CREAM, stroke=None)]
    sw = 61
    for i, x in enumerate(range(0, W, sw)):
        if i % 2 == 0:
            p.append(rect(x, 0, sw, H, RED, stroke=None))
            p.append(rect(x + sw - 8, 0, 8, H, RED_D, stroke=None, extra='opacity="0.7"'))
        else:
            p.append(rect(x + sw - 8, 0, 8, H, CREAM_D, stroke=None))
    for x in range(0, W + sw, sw):
        p.append(line(x, 0, x, H, stroke=OUT, sw=2, extra='opacity="0.4"'))
    # Scalloped hem shading along the bottom.
    for x in range(0, W, sw):
        p.append(path(f"M{x},{H - 30} a{sw / 2},18 0 0 0 {sw},0", "none", stroke=OUT, sw=3, extra='opacity="0.3"'))
    p.append(rect(0, 0, W, 14, RED_D, stroke=None))
    p.append(rect(W / 2 - 220, H / 2 - 96, 440, 176, CREAM, r=88, sw=4))
    p.append(rect(W / 2 - 208, H / 2 - 84, 416, 152, "none", r=76, stroke=RED, sw=4,
                  extra='stroke-dasharray="10 8"'))
    p.append(logo(W / 2, H / 2 - 14, 64))
    return doc(W, H, "".join(p))


def sprites():
    full = dict(size=[W, H], origin=[0, 0], shape="none")
    return [
        dict(name="fondo_boot", group="scene", frames=[fondo_boot()], **full),
        dict(name="fondo_menu", group="scene", frames=[fondo_menu()], **full),
        dict(name="fondo_new_recipe", group="scene", frames=[fondo_new_recipe()], **full),
        dict(name="fondo_final", group="scene", frames=[fondo_final()], **full),
        dict(name="fade", group="scene", frames=[fade()], **full),
        dict(name="titulo", group="ui", size=[500, 150], origin=[250, 75], shape="rect", frames=[titulo()]),
    ]
