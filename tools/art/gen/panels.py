"""Full panels: restock sheet, pause screen, new-recipe and game-completed panels."""
import math
import random

from svgkit import *  # noqa: F401,F403
from banners import hint_hand, ribbon, trophy
import labels

PLUM = "#5b4a5e"
BUY = [(128, 96), (320, 96), (512, 96), (688, 96), (128, 224), (320, 224), (512, 224), (688, 224),
       (128, 336), (320, 336), (512, 352), (688, 352)]


def cartel_comprar():
    """The phone-ordering sheet, 820 wide, from y 10 down over the day's plates; slots sit under the
    buy buttons. The day and goal labels keep writing their numbers while it is open, so the sheet
    repeats their plates where they stand and hides the score plate, whose number it replaces."""
    w, h = 820, 474
    ox, oy = 427 - w / 2, 10                   # room position of this picture's top-left
    p = [rect(4, 8, w - 6, h - 10, OUT, r=26, stroke=None, extra='opacity="0.3"'),
         rect(1.5, 1.5, w - 3, h - 6, "#fffaf0", r=24),
         rect(1.5, 1.5, w - 3, 40, RED, r=20, stroke=None),
         rect(1.5, 30, w - 3, 12, RED, stroke=None),
         rect(1.5, 1.5, w - 3, h - 6, "none", r=24)]
    # Ruled notepad lines behind everything.
    for y in range(70, h - 10, 22):
        p.append(line(16, y, w - 16, y, stroke=SKY, sw=1, extra='opacity="0.35"'))
    p.append(line(62, 44, 62, h - 8, stroke=RED, sw=1.2, extra='opacity="0.35"'))
    p.append(line(1.5, 42, w - 1.5, 42, stroke=OUT, sw=3))
    # Header: a receiver and the title.
    p.append(group(path("M-14,4 Q-14,-8 -4,-8 L14,-8 Q24,-8 24,4 L18,6 Q16,0 10,0 L0,0 Q-6,0 -8,6 Z",
                        WHITE, sw=2.5), "translate(44,22) scale(1.1)"))
    p.append(shadow_text(236, 32, "PHONE ORDER", 24))
    p.append(text(w - 222, 31, "tap a dish to add a portion", 22))  # clear of the close button
    # One slot per buy button (buttons are 120 x 90, centred on their positions).
    for n, (bx, by) in enumerate(BUY, 1):
        x, y = bx - ox, by - oy
        p.append(rect(x - 78, y - 52, 156, 108, CREAM, r=16, stroke=CREAM_D, sw=2.5,
                      extra='stroke-dasharray="7 5"'))
        # A padlock, seen only while the dish is still locked (its button covers it otherwise).
        p.append(group(rect(-13, -4, 26, 22, CREAM_D, r=5, stroke=None)
                       + path("M-8,-4 v-6 a8,8 0 0 1 16,0 v6", "none", stroke=CREAM_D, sw=4.5)
                       + circle(0, 6, 3, CREAM, stroke=None), f"translate({x},{y - 2})"))
    for name in ("label_day", "label_goal"):
        body, left, top = labels.bottom_plate(name)
        p.append(group(body, f"translate({left - ox},{top - oy})"))
    # The sheet's edge runs over the plates' feet, so they sit inside it rather than on it.
    p.append(rect(1.5, 1.5, w - 3, h - 6, "none", r=24))
    return doc(w, h, "".join(p))


def cartel_pausa():
    """The whole screen while paused (nothing else is drawn then)."""
    w, h = 854, 480
    p = [rect(0, 0, w, h, "#ffe9b8", stroke=None)]
    p.append(rays(w / 2, h / 2, 700, 28, "#ffdd8a", rot=-90))
    # Awning along the top.
    for i, x in enumerate(range(0, w + 61, 61)):
        col = RED if i % 2 == 0 else CREAM
        p.append(path(f"M{x},0 h61 v46 a30.5,16 0 0 1 -61,0 z", col, sw=3))
    p.append(rect(-3, -3, w + 6, 18, RED_D, stroke=OUT, sw=3))
    cx, cy = w / 2, 262
    p.append(rect(cx - 230, cy - 120, 460, 240, CREAM, r=32, sw=3.5))
    p.append(rect(cx - 230, cy + 70, 460, 50, CREAM_D, r=26, stroke=None))
    p.append(rect(cx - 230, cy - 120, 460, 240, "none", r=32, sw=3.5))
    p.append(ribbon(cx, cy - 150, 330, 74, tail=40))
    p.append(shadow_text(cx, cy - 96, "PAUSED", 50))
    p.append(circle(cx, cy + 4, 50, SUN, sw=3.5))
    p.append(circle(cx, cy, 44, "#ffd866", stroke=None))
    p.append(poly([(cx - 14, cy - 24), (cx + 26, cy + 2), (cx - 14, cy + 28)], WHITE, sw=3.5))
    p.append(text(cx + 14, cy + 96, "tap to continue", 26, fill=PLUM, stroke=None))
    # The finger stands clear of the hint's first letter.
    p.append(hint_hand(cx + 14 - text_width("tap to continue", 26) / 2 - 26, cy + 80, 1.0))
    return doc(w, h, "".join(p))


def cartel_new_recipe():
    w, h = 540, 420
    cx = w / 2
    cy = h / 2                     # the card (300 x 200) is centred here
    p = [rect(4, 30, w - 8, h - 34, OUT, r=30, stroke=None, extra='opacity="0.25"'),
         rect(2, 24, w - 6, h - 32, CREAM, r=30, sw=3.5),
         rect(2, h - 70, w - 6, 62, CREAM_D, r=26, stroke=None),
         rect(2, 24, w - 6, h - 32, "none", r=30, sw=3.5)]
    p.append(f'<clipPath id="win"><rect x="{cx - 170}" y="{cy - 120}" width="340" height="240" rx="22"/></clipPath>')
    p.append(rect(cx - 170, cy - 120, 340, 240, "#ffe9a6", r=22, stroke=None))
    p.append(f'<g clip-path="url(#win)">{rays(cx, cy, 320, 20, SUN, opacity=0.45)}</g>')
    p.append(rect(cx - 170, cy - 120, 340, 240, "none", r=22, stroke=SUN_D, sw=3))
    p.append(ribbon(cx, 2, 360, 64, tail=44))
    p.append(shadow_text(cx, 48, "NEW RECIPE!", 38))
    for sx, sy, r in ((40, 90, 13), (w - 40, 96, 11), (46, h - 110, 9), (w - 48, h - 104, 12)):
        p.append(poly(star(sx, sy, r, r * 0.45), SUN, sw=2.5))
    p.append(text(cx + 14, h - 26, "tap to continue", 22, fill=PLUM, stroke=None))
    # The finger stands clear of the hint's first letter.
    p.append(hint_hand(cx + 14 - text_width("tap to continue", 22) / 2 - 24, h - 40, 0.85))
    return doc(w, h, "".join(p))


def cartel_game_completed():
    w, h = 500, 290
    cx = w / 2
    p = [rect(4, 40, w - 8, h - 44, OUT, r=30, stroke=None, extra='opacity="0.25"'),
         rect(2, 34, w - 6, h - 42, CREAM, r=30, sw=3.5),
         rect(2, h - 60, w - 6, 52, CREAM_D, r=26, stroke=None),
         rect(2, 34, w - 6, h - 42, "none", r=30, sw=3.5)]
    p.append(ribbon(cx, 6, 400, 70, tail=44))
    p.append(shadow_text(cx, 54, "ALL 20 DAYS DONE!", 32))
    p.append(group(trophy(0, 0), f"translate({cx},{h / 2 + 22}) scale(1.05)"))
    for dx in (-150, 150):
        p.append(poly(star(cx + dx, h / 2 + 30, 34, 15), SUN, sw=3))
    for dx in (-95, 95):
        p.append(poly(star(cx + dx, h / 2 - 10, 16, 7), SUN, sw=2.5))
    p.append(text(cx, h - 23, "you run the best diner in town", 25, fill=PLUM, stroke=None))
    return doc(w, h, "".join(p))


def sprites():
    return [
        dict(name="cartel_comprar", group="ui", size=[820, 474], origin=[410, 230], shape="rect",
             frames=[cartel_comprar()]),
        dict(name="cartel_pausa", group="ui", size=[854, 480], origin=[427, 240], shape="rect",
             frames=[cartel_pausa()]),
        dict(name="cartel_new_recipe", group="ui", size=[540, 420], origin=[270, 210], shape="rect",
             frames=[cartel_new_recipe()]),
        dict(name="cartel_game_completed", group="ui", size=[500, 290], origin=[250, 150], shape="rect",
             frames=[cartel_game_completed()]),
    ]
