"""Trophies: twelve medals earned and locked, the toast ribbon that announces one, and the two menu
panels that list them and the best runs. The game writes the numbers; every word is drawn here.

Panel geometry (cells, the cross, the number wells) is shared with src/trophies/panel_layout.hpp:
change both together."""
from svgkit import *  # noqa: F401,F403
from banners import ribbon

PLUM = "#5b4a5e"
GREY, GREY_D, GREY_L = "#b9b3bd", "#8d8592", "#dcd7de"

# (key, name) in the panel's order; the key is the one src/trophies/trophy_list.cpp uses. A cell
# breaks the name in two lines at its "|"; the ribbon writes it on one.
TROPHIES = [
    ("first_customer", "First|Customer"),
    ("first_day", "First Day|Done"),
    ("day_5", "Day 5|Reached"),
    ("day_10", "Day 10|Reached"),
    ("day_15", "Day 15|Reached"),
    ("all_20_days", "All 20|Days"),
    ("no_wrong_serve", "Perfect|Orders"),
    ("nobody_left", "Everyone|Served"),
    ("served_100", "100|Customers"),
    ("points_5000", "5,000|Point Day"),
    ("drinks_50", "50 Drinks|Brewed"),
    ("flawless_run", "Flawless|Run"),
]

CELL_W, CELL_H = 170, 112
TOAST_W, TOAST_H = 330, 60
MEDAL_Y = 30            # the medal's centre in a cell, its name in two lines below
PANEL_W, PANEL_H = 760, 462
GRID_X, GRID_Y, GRID_DX, GRID_DY = 26, 102, 178, 120
CROSS = (689, 40, 26)   # centre and radius of the close button, in panel units: clear of the
                        # menu's Exit button behind the panel
DAY_CELL_W, DAY_CELL_H = 106, 64
DAYS_X, DAYS_Y, DAYS_DX, DAYS_DY = 24, 96, 114, 72
SIDE_X, SIDE_W = 490, 246
SIDE_BOXES = [(96, 128, "BEST RUN"), (236, 96, "MOST IN A DAY"), (344, 96, "RUNS FINISHED")]


def emblem(key, ink, fill, light):
    """The picture in a medal's middle, about 44 units across, centred on (0, 0)."""
    num = {"day_5": "5", "day_10": "10", "day_15": "15", "all_20_days": "20", "served_100": "100"}
    if key in num:
        s = num[key]
        size = {1: 30, 2: 26, 3: 20}[len(s)]
        return text(0, size * 0.36, s, size, fill=light, stroke=ink, sw=size * 0.2)
    if key == "first_customer":   # a happy face
        return (circle(0, 0, 17, light, stroke=ink, sw=2.5) + circle(-6, -4, 2.4, ink, stroke=None)
                + circle(6, -4, 2.4, ink, stroke=None) + path("M-8,4 q8,8 16,0", "none", stroke=ink, sw=2.5))
    if key == "first_day":        # a sun coming up
        return (rays(0, 6, 24, 10, light, rot=180, width_frac=0.4)
                + path("M-16,8 a16,16 0 0 1 32,0 z", light, stroke=ink, sw=2.5)
                + line(-22, 9, 22, 9, stroke=ink, sw=3))
    if key == "no_wrong_serve":   # a tick
        return path("M-14,0 l9,10 l19,-20", "none", stroke=ink, sw=9) + path(
            "M-14,0 l9,10 l19,-20", "none", stroke=light, sw=4.5)
    if key == "nobody_left":      # a heart
        return path("M0,14 C-22,0 -16,-18 0,-8 C16,-18 22,0 0,14 Z", light, stroke=ink, sw=2.5)
    if key == "points_5000":      # a stack of coins
        out = ""
        for i, dy in enumerate((10, 3, -4, -11)):
            out += ellipse(0, dy, 15, 6, light, stroke=ink, sw=2.2)
        return out
    if key == "drinks_50":        # a glass with a straw
        return (line(4, -20, 9, -6, stroke=ink, sw=4) + line(4, -20, 9, -6, stroke=light, sw=1.6)
                + path("M-10,-8 h20 l-3,24 h-14 z", light, stroke=ink, sw=2.5)
                + rect(-7, -2, 14, 4, fill, r=2, stroke=None))
    if key == "flawless_run":     # a crown
        return path("M-16,10 v-18 l8,8 l8,-12 l8,12 l8,-8 v18 z", light, stroke=ink, sw=2.5) + circle(
            0, -14, 2.5, light, stroke=ink, sw=1.5)
    raise KeyError(key)


def medal(key, earned, s=1.0):
    """A round medal on two ribbon tails, centred on (0, 0), radius 30 at scale 1."""
    if earned:
        disc, rim, ink, light, tail_a, tail_b = SUN, SUN_D, OUT, WHITE, RED, MINT
    else:
        disc, rim, ink, light, tail_a, tail_b = GREY_L, GREY, GREY_D, "#f3f0f4", GREY, GREY_D
    p = [poly([(-18, 14), (-28, 44), (-18, 40), (-12, 48), (-4, 22)], tail_a, sw=2.5),
         poly([(18, 14), (28, 44), (18, 40), (12, 48), (4, 22)], tail_b, sw=2.5),
         circle(2, 3, 30, OUT, stroke=None, extra='opacity="0.25"'),
         circle(0, 0, 30, rim, sw=3), circle(0, -2, 25, disc, stroke=None),
         circle(0, 0, 22, "none", stroke=rim, sw=2),
         path("M-20,-12 A23,23 0 0 1 -4,-24", "none", stroke=WHITE, sw=3, extra='opacity="0.7"'),
         group(emblem(key, ink, disc, light), "scale(0.9)")]
    if not earned:
        p.append(group(rect(-10, -4, 20, 16, GREY_D, r=4, sw=2) + path(
            "M-6,-4 v-5 a6,6 0 0 1 12,0 v5", "none", stroke=GREY_D, sw=3.5) + circle(0, 4, 2.5, GREY_L, stroke=None),
            "translate(20,18)"))
    return group("".join(p), f"scale({s})")


def cell(key, name, earned):
    cx = CELL_W / 2
    p = [rect(3, 3, CELL_W - 6, CELL_H - 6, "#fffaf0" if earned else "#efe9e4", r=14,
              stroke=SUN_D if earned else CREAM_D, sw=2.5),
         group(medal(key, earned, 0.7), f"translate({cx},{MEDAL_Y})")]
    # Two short lines, large enough for a phone.
    for i, line in enumerate(name.split("|")):
        p.append(text(cx, CELL_H - 30 + 21 * i, line, 22, fill=OUT if earned else PLUM, stroke=None))
    return doc(CELL_W, CELL_H, "".join(p))


def toast(key, name):
    """Kept small and brief: it passes over the order bubbles."""
    w, h = TOAST_W, TOAST_H
    # Dark words on cream, each line 16 units tall or more, so it reads on a phone.
    p = [rect(5, 6, w - 7, h - 6, OUT, r=16, stroke=None, extra='opacity="0.3"'),
         rect(2, 1.5, w - 6, h - 5, CREAM, r=16, stroke=RED, sw=3.5),
         group(medal(key, True, 0.68), "translate(34,28)"),
         text(70, 25, "TROPHY EARNED!", 22, fill=RED_D, stroke=None, anchor="start"),
         text(70, 50, name.replace("|", " "), 23, fill=OUT, stroke=None, anchor="start")]
    return doc(w, h, "".join(p))


def frame(title):
    """The cream panel with its red ribbon title and the round close button."""
    w, h = PANEL_W, PANEL_H
    cx, cy, r = CROSS
    p = [rect(6, 14, w - 10, h - 16, OUT, r=30, stroke=None, extra='opacity="0.3"'),
         rect(2, 8, w - 6, h - 12, CREAM, r=30, sw=3.5),
         rect(2, h - 48, w - 6, 40, CREAM_D, r=26, stroke=None),
         rect(2, 8, w - 6, h - 12, "none", r=30, sw=3.5),
         ribbon(w / 2, 14, 300, 56, tail=36),
         shadow_text(w / 2, 54, title, 34),
         circle(cx + 1, cy + 3, r, OUT, stroke=None, extra='opacity="0.3"'),
         circle(cx, cy, r, RED_D, sw=3), circle(cx, cy - 2, r - 4, RED, stroke=None),
         circle(cx, cy, r, "none", sw=3)]
    from buttons import cross_icon
    p.append(group(cross_icon(1.0), f"translate({cx},{cy - 1})"))
    return p


def cartel_trofeos():
    p = frame("TROPHIES")
    p.append(text(PANEL_W / 2 + 6, 92, "OF 12", 22, fill=PLUM, stroke=None, anchor="start"))
    for row in range(3):
        for col in range(4):
            x, y = GRID_X + col * GRID_DX, GRID_Y + row * GRID_DY
            p.append(rect(x - 2, y - 2, CELL_W + 4, CELL_H + 4, CREAM_D, r=16, stroke=None))
    return doc(PANEL_W, PANEL_H, "".join(p))


def cartel_records():
    p = frame("BEST RUNS")
    for d in range(20):
        col, row = d % 4, d // 4
        x, y = DAYS_X + col * DAYS_DX, DAYS_Y + row * DAYS_DY
        p.append(rect(x, y, DAY_CELL_W, DAY_CELL_H, "#fffaf0", r=12, stroke=CREAM_D, sw=2.5))
        p.append(text(x + DAY_CELL_W / 2, y + 22, f"DAY {d + 1}", 23, fill=PLUM, stroke=None))
        p.append(rect(x + 8, y + 26, DAY_CELL_W - 16, 32, PLUM, r=9, stroke=None, extra='opacity="0.85"'))
    for top, height, caption in SIDE_BOXES:
        p.append(rect(SIDE_X, top, SIDE_W, height, "#fffaf0", r=14, stroke=SUN_D, sw=2.5))
        p.append(text(SIDE_X + SIDE_W / 2, top + 26, caption, 22, fill=PLUM, stroke=None))
        p.append(rect(SIDE_X + 12, top + 34, SIDE_W - 24, 40, PLUM, r=10, stroke=None, extra='opacity="0.85"'))
    # The best run's date sits in a lighter well under its total.
    top = SIDE_BOXES[0][0]
    p.append(rect(SIDE_X + 20, top + 80, SIDE_W - 40, 38, SKY_D, r=10, stroke=None, extra='opacity="0.85"'))
    return doc(PANEL_W, PANEL_H, "".join(p))


def velo():
    return doc(854, 480, rect(-2, -2, 858, 484, OUT, stroke=None, extra='opacity="0.55"'))


def sprites():
    out = [
        dict(name="trofeo", group="trophies", size=[CELL_W, CELL_H], origin=[0, 0], shape="none",
             frames=[cell(k, n, True) for k, n in TROPHIES]),
        dict(name="trofeo_bloqueado", group="trophies", size=[CELL_W, CELL_H], origin=[0, 0], shape="none",
             frames=[cell(k, n, False) for k, n in TROPHIES]),
        dict(name="trofeo_aviso", group="trophies", size=[TOAST_W, TOAST_H], origin=[TOAST_W // 2, TOAST_H // 2],
             shape="none",
             frames=[toast(k, n) for k, n in TROPHIES]),
        dict(name="cartel_trofeos", group="trophies", size=[PANEL_W, PANEL_H],
             origin=[PANEL_W // 2, PANEL_H // 2], shape="none", frames=[cartel_trofeos()]),
        dict(name="cartel_records", group="trophies", size=[PANEL_W, PANEL_H],
             origin=[PANEL_W // 2, PANEL_H // 2], shape="none", frames=[cartel_records()]),
        dict(name="velo_cartel", group="trophies", size=[854, 480], origin=[0, 0], shape="rect",
             frames=[velo()]),
    ]
    return out
