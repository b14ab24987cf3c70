"""The number font fuente2: one frame per character code from 32 (space) to 57 ("9").

The game lays glyphs out by the width of each glyph's drawn part with a fixed -25 units between
them, so every glyph carries a faint halo reaching HALO units past its visible ink on both sides:
neighbours overlap by their halos and the solid inks sit GAP units apart. The soft glow stays
inside the halo, so the drawn part is exactly the halo."""
import os
import subprocess
import sys
import tempfile

from svgkit import *  # noqa: F401,F403

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "lib"))
import pngio  # noqa: E402

FIRST, LAST = 32, 57
SEP = -25
GAP = -1.0                      # the outlines of neighbouring glyphs just overlap
HALO = (GAP - SEP) / 2          # 12 units each side of the solid ink
FW, FH = 72, 32
SIZE = 24
BASELINE = 21.6
SPACE_ADVANCE = 10
# The pen point sits this far down the glyph, so a number written near the bottom edge of the
# field (the day's labels) still shows whole; INK_TOP..INK_BOTTOM is where the digits' outlines
# fall relative to the pen point.
ORIGIN_Y = 11
INK_TOP, INK_BOTTOM = -10, 15


def _ink(ch, dx=0.0):
    """The visible glyph: soft dark glow, drop shadow, outline, white fill."""
    if ch == " ":
        return ""
    s = ch.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")
    t = (f'font-family="{FONT}" font-weight="bold" font-size="{SIZE}" text-anchor="middle" '
         f'stroke-linejoin="round"')
    x = FW / 2 + dx
    return (f'<filter id="soft" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="1.4"/></filter>'
            f'<text x="{f(x + 1)}" y="{f(BASELINE + 2.5)}" {t} fill="{OUT}" stroke="{OUT}" '
            f'stroke-width="6" opacity="0.45" filter="url(#soft)">{s}</text>'
            f'<text x="{f(x)}" y="{f(BASELINE)}" {t} fill="{WHITE}" stroke="{OUT}" stroke-width="5.5" '
            f'paint-order="stroke">{s}</text>')


def _measure(svg):
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "g.svg"), os.path.join(tmp, "g.png")
        with open(src, "w") as fh:
            fh.write(svg)
        subprocess.run(["rsvg-convert", "-w", str(FW * 2), "-h", str(FH * 2), "-o", png, src],
                       check=True)
        return pngio.alpha_bbox(png, threshold=100)


def glyph(code):
    ch = chr(code)
    if ch == " ":
        width = SPACE_ADVANCE - SEP
        left = (FW - width) / 2
        ink_l, ink_r = left + HALO, left + width - HALO
        body = ""
    else:
        box = _measure(doc(FW, FH, _ink(ch)))
        # Centre the ink by whole pixels so the final drawing rasterises exactly as measured.
        shift_px = round((FW * 2 - (box[0] + box[2])) / 2)
        body = _ink(ch, shift_px / 2)
        ink_l, ink_r = (box[0] + shift_px) / 2, (box[2] + shift_px) / 2
    halo = rect(ink_l - HALO, 3, ink_r - ink_l + 2 * HALO, FH - 6, OUT, r=8, stroke=None,
                extra='opacity="0.006"')
    return doc(FW, FH, halo + body)


def sprites():
    frames = [glyph(c) for c in range(FIRST, LAST + 1)]
    return [dict(name="fuente2", group="ui", size=[FW, FH], origin=[0, ORIGIN_Y], shape="none",
                 frames=frames, font=True)]
