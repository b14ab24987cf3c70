"""Day banner and its big numbers, LET'S GO, the goal badge and the day-end panels."""
import math

from svgkit import *  # noqa: F401,F403
import layout as L

PLUM = "#5b4a5e"


def ribbon(cx, y, w, h, fill=RED, shade=RED_D, tail=34):
    """A banner ribbon centred on cx with folded tails behind both ends."""
    x0, x1 = cx - w / 2, cx + w / 2
    t = tail
    p = [poly([(x0 + 6, y + 14), (x0 - t, y + 14), (x0 - t + 14, y + 14 + h / 2), (x0 - t, y + 14 + h),
               (x0 + 6, y + 14 + h)], shade),
         poly([(x1 - 6, y + 14), (x1 + t, y + 14), (x1 + t - 14, y + 14 + h / 2), (x1 + t, y + 14 + h),
               (x1 - 6, y + 14 + h)], shade),
         poly([(x0, y + h), (x0 + 12, y + h + 14), (x0 + 12, y + h)], OUT, stroke=None, extra='opacity="0.6"'),
         poly([(x1, y + h), (x1 - 12, y + h + 14), (x1 - 12, y + h)], OUT, stroke=None, extra='opacity="0.6"'),
         rect(x0, y, w, h, fill, r=6),
         rect(x0 + 8, y + 6, w - 16, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.45"')]
    return "".join(p)


def cartel_day():
    w, h = 330, 272
    cx = w / 2
    num_y = 70 + 125          # the big number's centre inside this picture
    p = [rect(44, 34, w - 88, h - 40, CREAM, r=26),
         rect(44, h - 40, w - 88, 30, CREAM_D, r=14, stroke=None),
         rect(44, 34, w - 88, h - 40, "none", r=26),
         # a red sunburst, so the gold number reads by its colour and not only its outline
         circle(cx, num_y, 78, RED, stroke=None),
         rays(cx, num_y, 78, 16, "#ff7480", opacity=0.55),
         circle(cx, num_y, 78, "none", stroke=RED_D, sw=4),
         ribbon(cx, 6, 220, 62)]
    p.append(shadow_text(cx, 56, "DAY", 44))
    for sx in (66, w - 66):
        p.append(poly(star(sx, 118, 11, 5), SUN, sw=2.5))
    return doc(w, h, "".join(p)), [cx, 70]


def big_number(n):
    w, h = 220, 140
    s = str(n)
    body = (text(w / 2 + 3, 112, s, 118, fill=OUT, stroke=OUT, sw=14, extra='opacity="0.35"')
            + text(w / 2, 106, s, 118, fill=SUN_D, stroke=OUT, sw=14)
            + text(w / 2, 100, s, 118, fill=SUN, stroke=None)
            + f'<clipPath id="hi"><rect x="0" y="0" width="{w}" height="58"/></clipPath>'
            + text(w / 2, 100, s, 118, fill="#ffe08a", stroke=None, extra='clip-path="url(#hi)"')
            + text(w / 2, 100, s, 118, fill="none", stroke=OUT, sw=5))
    return doc(w, h, body)


def lets_go():
    w, h = 580, 180
    cx = w / 2
    p = [rays(cx, h / 2, 300, 24, SUN, opacity=0.0)]
    for sx, sy, r in ((40, 40, 14), (w - 44, 36, 12), (70, h - 34, 9), (w - 66, h - 30, 11)):
        p.append(poly(star(sx, sy, r, r * 0.45), SUN, sw=2.5))
    p.append(ribbon(cx, 38, 420, 96, tail=48))
    p.append(shadow_text(cx, 110, "LET'S GO!", 64))
    return doc(w, h, "".join(p))


def goal_badge():
    w, h = 240, 200
    cx, cy = w / 2, 92
    p = [poly([(cx - 40, cy + 40), (cx - 62, cy + 100), (cx - 40, cy + 90), (cx - 28, cy + 104), (cx - 12, cy + 44)], RED_D),
         poly([(cx + 40, cy + 40), (cx + 62, cy + 100), (cx + 40, cy + 90), (cx + 28, cy + 104), (cx + 12, cy + 44)], RED_D),
         poly(star(cx, cy, 88, 70, n=14, rot=-90), SUN),
         circle(cx, cy, 62, "#ffe08a", stroke=SUN_D, sw=3),
         rect(cx - 96, cy - 24, 192, 48, RED, r=12)]
    p.append(shadow_text(cx, cy + 15, "GOAL!", 40))
    for sx, sy in ((cx - 30, cy - 40), (cx, cy - 48), (cx + 30, cy - 40)):
        p.append(poly(star(sx, sy, 9, 4), WHITE, sw=2))
    return doc(w, h, "".join(p))


def hint_hand(x, y, s=1.0):
    """A small tapping finger."""
    g = (path("M0,-14 Q0,-20 5,-20 Q10,-20 10,-14 L10,0 Q18,-2 20,4 L20,18 Q20,28 10,28 L2,28 "
              "Q-6,28 -9,20 L-14,8 Q-15,2 -10,2 Q-6,2 -4,6 L0,10 Z", WHITE, sw=2.5)
         + path("M-6,-22 a9,9 0 0 1 22,0", "none", stroke=SUN, sw=2.5)
         + path("M-11,-27 a15,15 0 0 1 32,0", "none", stroke=SUN, sw=2.5, extra='opacity="0.6"'))
    return group(g, f"translate({x},{y}) scale({s})")


def end_panel(w, h, title, hint, header, icon):
    p = [rect(6, 22, w - 12, h - 28, CREAM, r=28),
         rect(6, h - 56, w - 12, 50, CREAM_D, r=22, stroke=None),
         rect(6, 22, w - 12, h - 28, "none", r=28),
         rect(22, 4, w - 44, 60, header, r=18)]
    p.append(rect(34, 10, w - 68, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.45"'))
    p.append(shadow_text(w / 2, 47, title, 30))
    p.append(icon)
    p.append(text(w / 2 + 12, h - 24, hint, 23, fill=PLUM, stroke=None))
    p.append(hint_hand(w / 2 - 12 - text_width(hint, 23) / 2 - 14, h - 38, 0.8))
    return doc(w, h, "".join(p))


def trophy(cx, cy):
    p = [path(f"M{cx - 44},{cy - 42} q-26,0 -22,24 q4,22 30,22", "none", sw=8),
         path(f"M{cx - 44},{cy - 42} q-26,0 -22,24 q4,22 30,22", "none", stroke=SUN, sw=4),
         path(f"M{cx + 44},{cy - 42} q26,0 22,24 q-4,22 -30,22", "none", sw=8),
         path(f"M{cx + 44},{cy - 42} q26,0 22,24 q-4,22 -30,22", "none", stroke=SUN, sw=4),
         rect(cx - 36, cy + 38, 72, 18, WOOD, r=5),
         rect(cx - 12, cy + 14, 24, 26, SUN_D),
         path(f"M{cx - 48},{cy - 52} h96 v18 q0,48 -48,48 q-48,0 -48,-48 z", SUN),
         path(f"M{cx - 36},{cy - 44} v10 q0,30 24,38", "none", stroke="#ffe8a0", sw=6),
         poly(star(cx, cy - 20, 16, 7), WHITE, sw=2.5)]
    return "".join(p)


def stars_row(cx, cy):
    out = ""
    for dx, r, dy in ((-96, 20, 16), (96, 20, 16)):
        out += poly(star(cx + dx, cy + dy, r, r * 0.45), SUN, sw=3)
    return out


def cracked_plate(cx, cy):
    """An empty plate with a crack and a sad face: nobody got served enough."""
    p = [ellipse(cx + 3, cy + 8, 70, 26, OUT, stroke=None, extra='opacity="0.2"'),
         ellipse(cx, cy, 70, 26, WHITE, sw=3),
         ellipse(cx, cy - 2, 48, 16, CREAM, stroke=CREAM_D, sw=2.5),
         path(f"M{cx + 18},{cy - 25} l-8,12 l9,6 l-10,12 l6,10", "none", sw=3),
         circle(cx - 14, cy - 4, 3.2, OUT, stroke=None), circle(cx + 14, cy - 4, 3.2, OUT, stroke=None),
         path(f"M{cx - 10},{cy + 8} q10,-7 20,0", "none", sw=3)]
    for dx, dy in ((-86, -22), (84, -30)):
        p.append(path(f"M{cx + dx},{cy + dy} l6,-10 m6,14 l10,-4", "none", stroke=PLUM, sw=3))
    return "".join(p)


def level_completed():
    w, h = 460, 310
    icon = trophy(w / 2, 160) + stars_row(w / 2, 130)
    return end_panel(w, h, "DAY COMPLETED!", "tap to continue", RED, icon)


def level_failed():
    w, h = 380, 300
    icon = cracked_plate(w / 2, 150)
    icon += text(w / 2, 214, "goal not reached", 23, fill=RED_D, stroke=None)
    return end_panel(w, h, "DAY FAILED", "tap to try again", PLUM, icon)


def sprites():
    cd, cd_origin = cartel_day()
    return [
        dict(name="cartel_day", group="ui", size=[330, 272], origin=cd_origin, shape="none", frames=[cd]),
        dict(name="numeros_day_gdes", group="ui", size=[220, 140], origin=[110, 70], shape="none",
             frames=[big_number(n) for n in range(1, 21)]),
        dict(name="lets_go", group="ui", size=[580, 180], origin=[290, 90], shape="none", frames=[lets_go()]),
        dict(name="goal_reached", group="ui", size=[240, 200], origin=[120, 92], shape="none",
             frames=[goal_badge()]),
        dict(name="level_completed", group="ui", size=[460, 310], origin=[230, 155], shape="rect",
             frames=[level_completed()]),
        dict(name="level_failed", group="ui", size=[380, 300], origin=[190, 150], shape="rect",
             frames=[level_failed()]),
    ]
