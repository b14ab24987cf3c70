"""Round and pill buttons: pause, music, restock close/OK, menu buttons, day selector, home."""
import math

from svgkit import *  # noqa: F401,F403
import font

PLUM = "#5b4a5e"


def round_button(d, fill, shade, icon, ring=WHITE):
    """A glossy round button of diameter d with an icon drawn around the centre (0, 0)."""
    c = d / 2
    r = c - 2.5
    p = [circle(c + 1, c + 2.5, r, OUT, stroke=None, extra='opacity="0.25"'),
         circle(c, c, r, shade),
         circle(c, c - 2.5, r - 3.5, fill, stroke=None),
         path(f"M{c - r * 0.62},{c - r * 0.45} A{r * 0.75},{r * 0.75} 0 0 1 {c + r * 0.1},{c - r * 0.78}",
              "none", stroke=WHITE, sw=max(2.5, d * 0.05), extra='opacity="0.7"'),
         circle(c, c, r, "none"),
         group(icon, f"translate({c},{c - 1.5})")]
    return doc(d, d, "".join(p))


def pill_button(w, h, fill, shade, label, size, icon="", label_dx=0):
    r = h / 2 - 2
    p = [rect(3, 6, w - 4, h - 7, OUT, r=r, stroke=None, extra='opacity="0.25"'),
         rect(1.5, 1.5, w - 3, h - 5, shade, r=r),
         rect(4.5, 3.5, w - 9, h - 13, fill, r=r - 3, stroke=None),
         rect(h * 0.35, 8, w - h * 0.7, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.6"'),
         rect(1.5, 1.5, w - 3, h - 5, "none", r=r)]
    p.append(icon)
    p.append(shadow_text(w / 2 + label_dx, h / 2 + size * 0.33, label, size))
    return doc(w, h, "".join(p))


def pause_icon():
    return rect(-10, -12, 7, 24, WHITE, r=2.5, sw=2.5) + rect(3, -12, 7, 24, WHITE, r=2.5, sw=2.5)


def note_icon(s=1.0, off=False):
    g = (path("M-4,10 V-14 L14,-18 V6", "none", sw=9) + path("M-4,10 V-14 L14,-18 V6", "none", stroke=WHITE, sw=4)
         + ellipse(-10, 11, 7.5, 6, WHITE, sw=2.5) + ellipse(8, 7, 7.5, 6, WHITE, sw=2.5))
    if off:
        g += line(-20, -20, 20, 20, stroke=OUT, sw=9) + line(-20, -20, 20, 20, stroke=RED, sw=5)
    return group(g, f"scale({s})")


def cross_icon(s=1.0):
    return group(line(-9, -9, 9, 9, stroke=OUT, sw=10) + line(9, -9, -9, 9, stroke=OUT, sw=10)
                 + line(-9, -9, 9, 9, stroke=WHITE, sw=5) + line(9, -9, -9, 9, stroke=WHITE, sw=5),
                 f"scale({s})")


def power_icon():
    arc = "M-9,-9 A13,13 0 1 0 9,-9"
    return (path(arc, "none", sw=9) + line(0, -17, 0, -2, stroke=OUT, sw=9)
            + path(arc, "none", stroke=WHITE, sw=4.5) + line(0, -17, 0, -2, stroke=WHITE, sw=4.5))


def trophy_icon():
    return (path("M-14,-12 q-10,0 -8,9 q2,8 12,8", "none", sw=6) + path("M14,-12 q10,0 8,9 q-2,8 -12,8", "none", sw=6)
            + path("M-14,-12 q-10,0 -8,9 q2,8 12,8", "none", stroke=SUN, sw=2.5)
            + path("M14,-12 q10,0 8,9 q-2,8 -12,8", "none", stroke=SUN, sw=2.5)
            + rect(-12, 14, 24, 7, WOOD, r=2, sw=2.5) + rect(-4, 6, 8, 9, SUN_D, sw=2.5)
            + path("M-16,-17 h32 v6 q0,18 -16,18 q-16,0 -16,-18 z", SUN, sw=2.5)
            + poly(star(0, -6, 6, 2.6), WHITE, sw=1.5))


def podium_icon():
    return (rect(-20, -2, 13, 20, SKY, r=2, sw=2.5) + rect(-6.5, -12, 13, 30, SUN, r=2, sw=2.5)
            + rect(7, 3, 13, 15, MINT, r=2, sw=2.5) + poly(star(0, -21, 6, 2.6), WHITE, sw=1.5)
            + text(0, 4, "1", 10, fill=OUT, stroke=None))


def house_icon():
    return (path("M-17,-1 L0,-17 L17,-1 L12,-1 L12,15 L-12,15 L-12,-1 Z", WHITE, sw=3)
            + rect(-4, 3, 8, 12, RED, r=1.5, sw=2.5) + rect(7, -14, 5, 8, WHITE, sw=2.5))


def play_icon(x, y, s):
    return poly([(x - 9 * s, y - 12 * s), (x + 12 * s, y), (x - 9 * s, y + 12 * s)], WHITE, sw=3)


def day_selector():
    """The menu's day plate: caption on top, a well below-left where the game writes the day."""
    w, h = 124, 90
    # Entity at (40, 10) in this picture; its number's pen point lands at (30, 60).
    ink_top, ink_bottom = 60 + font.INK_TOP, 60 + font.INK_BOTTOM
    p = [rect(1.5, 1.5, w - 3, h - 5, SKY_D, r=18),
         rect(4.5, 3.5, w - 9, h - 13, SKY, r=15, stroke=None),
         rect(14, 8, w - 28, 4, WHITE, r=2, stroke=None, extra='opacity="0.6"'),
         rect(1.5, 1.5, w - 3, h - 5, "none", r=18)]
    p.append(shadow_text(52, 36, "DAY", 24))
    # The first digit's ink starts HALO past the pen point (30).
    well_l = 30 + font.HALO - 8
    p.append(rect(well_l, ink_top - 4, 86 - well_l, ink_bottom - ink_top + 8, PLUM, r=10, sw=2.5))
    p.append(rect(well_l + 4, ink_top - 1, 78 - well_l, 3, "#7a6a7d", r=1.5, stroke=None))
    mid = (ink_top + ink_bottom) / 2
    p.append(circle(102, mid, 13, SUN, sw=2.5))
    p.append(poly([(98, mid - 7), (108, mid), (98, mid + 7)], WHITE, sw=2))
    return doc(w, h, "".join(p))


def sprites():
    return [
        dict(name="btn_pausa", group="ui", size=[52, 52], origin=[26, 26], shape="ellipse",
             frames=[round_button(52, SUN, SUN_D, group(pause_icon(), "scale(0.9)"))]),
        dict(name="btn_musica", group="ui", size=[72, 72], origin=[36, 36], shape="ellipse",
             frames=[round_button(72, SKY, SKY_D, note_icon(1.15)),
                     round_button(72, CHROME, CHROME_D, note_icon(1.15, off=True))]),
        # The panel's close and OK buttons stand at fixed points near the right edge; their
        # origins keep the pictures clear of it.
        dict(name="cerrar_cartel_comprar", group="ui", size=[54, 54], origin=[44, 22], shape="ellipse",
             frames=[round_button(54, RED, RED_D, cross_icon(1.0))]),
        dict(name="ok_cartel_comprar", group="ui", size=[92, 50], origin=[66, 27], shape="rect",
             frames=[pill_button(92, 50, MINT, MINT_D, "OK", 26)]),
        dict(name="btn_play", group="ui", size=[220, 100], origin=[110, 50], shape="rect",
             frames=[pill_button(220, 100, SUN, SUN_D, "PLAY", 44, icon=play_icon(50, 47, 1.4),
                                 label_dx=14)]),
        dict(name="btn_exit", group="ui", size=[64, 64], origin=[32, 32], shape="ellipse",
             frames=[round_button(64, RED, RED_D, power_icon())]),
        dict(name="btn_achievements", group="ui", size=[84, 84], origin=[42, 42], shape="ellipse",
             frames=[round_button(84, MINT, MINT_D, group(trophy_icon(), "scale(1.3)"))]),
        dict(name="btn_leaderboard", group="ui", size=[84, 84], origin=[42, 42], shape="ellipse",
             frames=[round_button(84, "#a77be3", "#7e55bd", group(podium_icon(), "scale(1.3)"))]),
        dict(name="cambiar_dia_desde_menu", group="ui", size=[124, 90], origin=[40, 10], shape="rect",
             frames=[day_selector()]),
        dict(name="btn_menu2", group="ui", size=[76, 76], origin=[38, 38], shape="ellipse",
             frames=[round_button(76, RED, RED_D, group(house_icon(), "scale(1.2)"))]),
    ]
