"""Small helpers for writing the scene and UI SVGs in the house style (see assets/STYLE.md)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from palette import (CHROME, CHROME_SHADE as CHROME_D, CREAM, CREAM_SHADE as CREAM_D,  # noqa: E402,F401
                     MINT, MINT_SHADE as MINT_D, OUTLINE as OUT, RED, RED_SHADE as RED_D, SKY,
                     SKY_SHADE as SKY_D, SUN, SUN_SHADE as SUN_D, WHITE, WOOD,
                     WOOD_SHADE as WOOD_D)

FONT = "DejaVu Sans"


def doc(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}\n{body}\n</svg>\n')


def f(v):
    """Short number text for attributes."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def rect(x, y, w, h, fill, r=0, stroke=OUT, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{s} stroke-linejoin="round" {extra}/>')


def circle(cx, cy, r, fill, stroke=OUT, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'fill="{fill}"{s} {extra}/>')


def path(d, fill, stroke=OUT, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} stroke-linejoin="round" stroke-linecap="round" {extra}/>'


def line(x1, y1, x2, y2, stroke=OUT, sw=3, extra=""):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round" {extra}/>')


def poly(points, fill, stroke=OUT, sw=3, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s} stroke-linejoin="round" {extra}/>'


def text(x, y, s, size, fill=WHITE, stroke=OUT, sw=None, anchor="middle", weight="bold",
         extra=""):
    """Caption text: heavy sans, outline drawn under the fill; y is the baseline."""
    sw = size * 0.16 if sw is None else sw
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" paint-order="stroke"' if stroke else ""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="{FONT}" font-weight="{weight}" '
            f'font-size="{f(size)}" text-anchor="{anchor}" fill="{fill}"{st} '
            f'stroke-linejoin="round" {extra}>{s}</text>')


def shadow_text(x, y, s, size, fill=WHITE, drop=None, **kw):
    """Caption text with a soft drop shadow below-right."""
    drop = size * 0.07 if drop is None else drop
    sw = kw.pop("sw", size * 0.16)
    return (text(x + drop * 0.5, y + drop, s, size, fill=OUT, stroke=OUT, sw=sw,
                 extra='opacity="0.35"', **kw) + text(x, y, s, size, fill=fill, sw=sw, **kw))


def panel(x, y, w, h, fill=CREAM, shade=CREAM_D, r=18, sw=3):
    """A rounded panel with a shade band along its bottom and a highlight along its top."""
    inner = (f'<clipPath id="c{x}_{y}_{w}_{h}"><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" '
             f'height="{f(h)}" rx="{f(r)}"/></clipPath>')
    return (f'<defs>{inner}</defs>' + rect(x, y, w, h, fill, r, stroke=None)
            + f'<g clip-path="url(#c{x}_{y}_{w}_{h})">'
            + rect(x, y + h * 0.8, w, h * 0.2 + 1, shade, stroke=None)
            + rect(x + r * 0.6, y + 5, w - r * 1.2, 5, WHITE, r=2.5, stroke=None,
                   extra='opacity="0.6"')
            + '</g>' + rect(x, y, w, h, "none", r, sw=sw))


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rays(cx, cy, r, n, colour, rot=0, opacity=1.0, width_frac=0.5):
    """Sunburst wedges from a centre."""
    import math
    out = []
    step = 360 / n
    for i in range(n):
        a0 = math.radians(rot + i * step)
        a1 = math.radians(rot + i * step + step * width_frac)
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], colour, stroke=None,
                        extra=f'opacity="{f(opacity)}"'))
    return "".join(out)


def group(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


_measured = {}


def text_width(s, size, weight="bold"):
    """Ink width in units of s set in the house font, measured by rendering it once."""
    key = (s, size, weight)
    if key not in _measured:
        import os
        import subprocess
        import sys
        import tempfile
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "lib"))
        import pngio
        w, h = int(size * len(s) + 40), int(size * 2)
        svg = doc(w, h, text(20, size * 1.3, s, size, stroke=None, anchor="start", weight=weight))
        with tempfile.TemporaryDirectory() as tmp:
            src, png = os.path.join(tmp, "t.svg"), os.path.join(tmp, "t.png")
            with open(src, "w") as fh:
                fh.write(svg)
            subprocess.run(["rsvg-convert", "-o", png, src], check=True)
            box = pngio.alpha_bbox(png)
        _measured[key] = (box[2] - box[0]) if box else 0
    return _measured[key]
