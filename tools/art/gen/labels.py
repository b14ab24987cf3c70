"""Caption plates along the bottom (score, day, goal) and the restock panel's points plate.
Each plate leaves a dark well exactly where the game writes its number."""
from svgkit import *  # noqa: F401,F403
import layout as L

WELL = "#5b4a5e"


def plate(caption, pos, num, left, right, top, bottom, size=17, well_w=None, fill=RED, rim=RED_D):
    """pos: the entity's room position; num: the room top-left of its number."""
    w, h = right - left, bottom - top
    nx, ny = num[0] - left, num[1] - top
    well_w = well_w or (w - nx - 4 + 6)
    p = [rect(1.5, 1.5, w - 3, h - 3, fill, r=14, sw=3),
         rect(7, 6, w - 14, 4, WHITE, r=2, stroke=None, extra='opacity="0.45"'),
         rect(1.5, h - 12, w - 3, 10.5, rim, r=6, stroke=None),
         rect(1.5, 1.5, w - 3, h - 3, "none", r=14, sw=3),
         rect(nx - 6, 5, well_w, h - 10, WELL, r=9, sw=2.5),
         rect(nx - 3, 8, well_w - 6, 3, "#7a6a7d", r=1.5, stroke=None)]
    cap_cx = (4 + nx - 6) / 2
    p.append(shadow_text(cap_cx, ny + size * 0.85, caption, size))
    return doc(w, h, "".join(p)), [pos[0] - left, pos[1] - top], [w, h]


def sprites():
    out = []
    y = L.LABEL_Y
    for name, caption, x, dx, dy, left, right in (
            ("label_score", "SCORE", L.LABEL_SCORE_X, 42, -2, 372, 616),
            ("label_day", "DAY", L.LABEL_DAY_X, 51, -1, 108, 256),
            ("label_goal", "GOAL", L.LABEL_GOAL_X, 73, 0, 634, 832)):
        svg, origin, size = plate(caption, (x, y), (x + dx, y + dy), left, right, y - 14, y + 28)
        out.append(dict(name=name, group="ui", size=size, origin=origin, shape="none", frames=[svg]))
    svg, origin, size = plate("POINTS", (155, 422), (155, 422), 34, 270, 410, 456, size=16,
                              fill=SKY_D, rim="#3b7fb0")
    out.append(dict(name="label_score_compras", group="ui", size=size, origin=origin, shape="none",
                    frames=[svg]))
    return out
