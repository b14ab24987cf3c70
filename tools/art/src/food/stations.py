"""Dish stations comida1..comida12 (frames: 3, 2, 1 portions on a platter) and their blinking
empty markers comida1_parpa..comida12_parpa (frame 0 with the warning sign, frame 1 without)."""
import dishes
from style import (CHROME, CHROME_SHADE, OUTLINE, RED, RED_SHADE, THIN, WHITE, doc, ellipse, group,
                   path)

# 48 tall so the tap box is a full fingertip; the drawing sits 2 units down in it.
# The whole frame is the tap box, whatever the dish's height.
BOX = [0, 0, 56, 48]
W, H = 56, 48
ORIGIN = (28, 24)
DRAWING = "translate(0 2)"
PORTION = 26
# where the portions stand, back first so the front ones overlap them
LAYOUT = {3: ((15, 1), (2, 13), (28, 13)), 2: ((2, 13), (28, 13)), 1: ((15, 13),)}


def _shadow():
    """The platter's own soft shadow on the counter; the tap box stays the full station size
    through the manifest, not through paint."""
    return ellipse(28, 37.5, 26, 6.5, OUTLINE, 0, ' opacity="0.2"')


def _platter():
    rim = ellipse(28, 34.5, 26, 7, CHROME_SHADE)
    top = ellipse(28, 33, 25.5, 6.6, WHITE)
    well = ellipse(28, 33.4, 18, 4, CHROME, 0)
    return rim + top + well


def station(dish, portions):
    body = _platter()
    for x, y in LAYOUT[portions]:
        body += dishes.draw(dish, x, y, PORTION, THIN)
    return doc(W, H, group(_shadow() + body, DRAWING))


def _warning():
    sign = ellipse(28, 17, 12.5, 12.5, RED)
    sign += path("M34,8 C38,11 40,16 39,21 C37,16 36,12 34,8 Z", RED_SHADE, 0)
    bar = path("M25.6,9.5 L30.4,9.5 L29.4,20.5 L26.6,20.5 Z", WHITE, 0,
               f' stroke="{WHITE}" stroke-width="1.6" stroke-linejoin="round"')
    dot = ellipse(28, 24.4, 2.3, 2.3, WHITE, 0)
    return sign + bar + dot


def empty_marker(frame):
    body = _platter()
    # a few crumbs so the platter reads as emptied, not as a bare prop
    for x, y in ((20, 34), (33, 35.5), (27, 36.5)):
        body += ellipse(x, y, 1.3, 0.9, OUTLINE, 0, ' opacity="0.35"')
    if frame == 0:
        body += _warning()
    return doc(W, H, group(_shadow() + body, DRAWING))
