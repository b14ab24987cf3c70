"""House palette and the few SVG helpers every character picture uses."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lib"))
from palette import (CHROME, CHROME_SHADE, CREAM, CREAM_SHADE, MINT, MINT_SHADE,  # noqa: E402,F401
                     OUTLINE, RED, RED_SHADE, SKY, SKY_SHADE, SUN, SUN_SHADE, WHITE, WOOD,
                     WOOD_SHADE)

LINE = 3  # outline on characters and props, room units
THIN = 2  # inner details and small pictures
BLUSH = "#ff8f9c"


def doc(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def f(v):
    """Short, stable number text so regenerated files only change when the picture does."""
    r = round(v, 2)
    return str(int(r)) if r == int(r) else f"{r:g}"


def ellipse(cx, cy, rx, ry, fill, sw=LINE, extra=""):
    stroke = f' stroke="{OUTLINE}" stroke-width="{f(sw)}"' if sw else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
            f'{stroke}{extra}/>')


def circle(cx, cy, r, fill, sw=LINE, extra=""):
    return ellipse(cx, cy, r, r, fill, sw, extra)


def path(d, fill, sw=LINE, extra=""):
    stroke = (f' stroke="{OUTLINE}" stroke-width="{f(sw)}" stroke-linejoin="round"'
              f' stroke-linecap="round"') if sw else ""
    return f'<path d="{d}" fill="{fill}"{stroke}{extra}/>'


def line(points, colour, width, extra=""):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def limb(points, width, fill, sw=LINE):
    """A rounded tube along points: outline pass, then the fill pass on top."""
    return line(points, OUTLINE, width + 2 * sw) + line(points, fill, width)


def rrect(x, y, w, h, r, fill, sw=LINE, extra=""):
    stroke = f' stroke="{OUTLINE}" stroke-width="{f(sw)}"' if sw else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{stroke}{extra}/>')


def group(body, transform=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>{body}</g>"


def text(x, y, s, size, fill=WHITE, sw=LINE, anchor="middle", weight="bold"):
    """Caption text: heavy rounded sans, white fill under an outline stroke."""
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="DejaVu Sans" font-weight="{weight}" '
            f'font-size="{f(size)}" text-anchor="{anchor}" fill="{fill}" stroke="{OUTLINE}" '
            f'stroke-width="{f(sw)}" stroke-linejoin="round" paint-order="stroke">{s}</text>')
