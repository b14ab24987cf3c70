"""The order speech bubble: room for three 24-unit item icons in a row, its tail down to the
customer."""
from style import CREAM_SHADE, WHITE, doc, path

W, H = 104, 56
ORIGIN = (52, 24)  # centre of the round body; the icons line up on this height


def sprite():
    outline = ("M21,3 H83 A18,18 0 0 1 101,21 V27 A18,18 0 0 1 83,45 H60 "
               "C58,49 52,52.5 44,53.5 C47,50 47,48 46,45 H21 "
               "A18,18 0 0 1 3,27 V21 A18,18 0 0 1 21,3 Z")
    body = path(outline, WHITE)
    shade = path("M8,34 Q12,43 22,43 H82 Q92,43 96,34 Q93,40 82,40 H22 Q11,40 8,34 Z",
                 CREAM_SHADE, 0)
    shine = path("M11,19 Q13,9 24,8", "none", 0,
                 f' stroke="{CREAM_SHADE}" stroke-width="2.4" stroke-linecap="round"')
    return doc(W, H, body + shade + shine)
