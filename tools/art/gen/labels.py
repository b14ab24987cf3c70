"""Caption plates along the bottom (score, day, goal) and the restock panel's points plate.
Each plate leaves a dark well exactly where the game writes its number."""
from svgkit import *  # noqa: F401,F403
import font
import layout as L

WELL = "#5b4a5e"
# The day's plates stand clear of the bottom edge: top PLATE_TOP, bottom PLATE_BOTTOM (room y).
PLATE_TOP, PLATE_BOTTOM = L.LABEL_Y - 18, L.LABEL_Y + 21
# Each well holds four digits (the day's two); the score plate is centred on its point and keeps
# clear of the goal plate even at the top of its coin bounce (x 1.27).
BOTTOM = [  # name, caption, entity x, number offset (dx, dy), plate left and right
    ("label_score", "SCORE", L.LABEL_SCORE_X, 42, -2, L.LABEL_SCORE_X - 134, L.LABEL_SCORE_X + 134),
    ("label_day", "DAY", L.LABEL_DAY_X, 51, -1, L.LABEL_DAY_X - 42, L.LABEL_DAY_X + 112),
    ("label_goal", "GOAL", L.LABEL_GOAL_X, 73, 0, L.LABEL_GOAL_X - 8, L.LABEL_GOAL_X + 168),
]


def plate_body(caption, num, left, right, top, bottom, size=22, fill=RED, rim=RED_D):
    """The plate drawn in its own box; num: the room point where its number is written."""
    w, h = right - left, bottom - top
    # The first glyph's ink starts HALO past the pen point: the well opens just before it.
    nx = num[0] - left + font.HALO
    ink_mid = num[1] + (font.INK_TOP + font.INK_BOTTOM) / 2 - top
    well_w = w - nx - 4 + 6
    p = [rect(1.5, 1.5, w - 3, h - 3, fill, r=14, sw=3),
         rect(7, 6, w - 14, 4, WHITE, r=2, stroke=None, extra='opacity="0.45"'),
         rect(1.5, h - 12, w - 3, 10.5, rim, r=6, stroke=None),
         rect(1.5, 1.5, w - 3, h - 3, "none", r=14, sw=3),
         rect(nx - 6, 3, well_w, h - 6, WELL, r=9, sw=2.5),
         rect(nx - 3, 6, well_w - 6, 3, "#7a6a7d", r=1.5, stroke=None)]
    cap_cx = (4 + nx - 6) / 2
    p.append(shadow_text(cap_cx, ink_mid + size * 0.36, caption, size))
    return "".join(p), w, h


def bottom_plate(name):
    """(svg body, room left, room top) of one of the day's plates, for pictures that repeat it."""
    for n, caption, x, dx, dy, left, right in BOTTOM:
        if n == name:
            body, _, _ = plate_body(caption, (x + dx, L.LABEL_Y + dy), left, right, PLATE_TOP,
                                    PLATE_BOTTOM)
            return body, left, PLATE_TOP
    raise KeyError(name)


def sprites():
    out = []
    y = L.LABEL_Y
    for name, caption, x, dx, dy, left, right in BOTTOM:
        body, w, h = plate_body(caption, (x + dx, y + dy), left, right, PLATE_TOP, PLATE_BOTTOM)
        out.append(dict(name=name, group="ui", size=[w, h], origin=[x - left, y - PLATE_TOP],
                        shape="none", frames=[doc(w, h, body)]))
    # The restock panel's figure at (155, 422); the panel's copy of the day plate sits just below.
    top, bottom = 404, PLATE_TOP
    body, w, h = plate_body("POINTS", (155, 422), 34, 270, top, bottom, size=22, fill=SKY_D,
                            rim="#3b7fb0")
    out.append(dict(name="label_score_compras", group="ui", size=[w, h], origin=[155 - 34, 422 - top],
                    shape="none", frames=[doc(w, h, body)]))
    return out
