"""Recipe cards recipe4..recipe12: the new dish big, its name and a NEW! burst (300 x 200)."""
import math

import dishes
from style import CREAM, LINE, MINT, RED, RED_SHADE, doc, f, path, rrect, text

W, H = 300, 200
ORIGIN = (150, 100)


def _rays(cx, cy, r, n=14):
    out = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        out += (f"M{f(cx)},{f(cy)} L{f(cx + r * math.cos(a0))},{f(cy + r * math.sin(a0))} "
                f"L{f(cx + r * math.cos(a1))},{f(cy + r * math.sin(a1))} Z ")
    return path(out, "#ffe7a3", 0)


def _burst(cx, cy, r_out, r_in, n=12):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + math.pi * i / n
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return path("M" + " L".join(pts) + " Z", RED)


def _name_banner(name):
    y0, y1 = 146, 184
    ribbon = path(f"M18,{y0 + 4} L44,{y0 + 4} L44,{y1 + 4} L18,{y1 + 4} L28,{(y0 + y1) / 2 + 4} Z",
                  RED_SHADE)
    ribbon += path(f"M282,{y0 + 4} L256,{y0 + 4} L256,{y1 + 4} L282,{y1 + 4} "
                   f"L272,{(y0 + y1) / 2 + 4} Z", RED_SHADE)
    ribbon += rrect(36, y0, 228, y1 - y0, 8, RED)
    size = 30 if len(name) <= 10 else 25
    return ribbon + text(150, y1 - 10, name, size, sw=5)


def sprite(dish):
    card = rrect(4, 4, 292, 192, 22, CREAM)
    border = rrect(13, 13, 274, 174, 15, "none", 0,
                   f' stroke="{MINT}" stroke-width="3" stroke-dasharray="10 7"')
    glow = _rays(150, 80, 86)
    glow += f'<circle cx="150" cy="80" r="52" fill="#fff9e8"/>'
    dish_pic = dishes.draw(dish, 150 - 62, 80 - 66, 124, LINE)
    burst = (_burst(248, 46, 44, 34) +
             f'<g transform="rotate(14 248 46)">{text(248, 54, "NEW!", 22, sw=4.5)}</g>')
    clip = '<clipPath id="card"><rect x="5" y="5" width="290" height="190" rx="21"/></clipPath>'
    return doc(W, H, clip + card + f'<g clip-path="url(#card)">{glow}</g>' + border + dish_pic +
               _name_banner(dishes.NAMES[dish]) + burst)
