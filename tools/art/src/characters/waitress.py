"""The waitress, seen three-quarter from the right and facing left, carrying her tray.

Figure coordinates: the centre between her soles is (0, 0), y grows downward, forward is -x.
The sprite origin sits 28 units behind her centre and 14 above her soles, so the game's tray
icons (centred 100, 83 and 66 units ahead of the origin, 44 above it) stand on the tray.
"""
import math

from style import (BLUSH, CHROME, CHROME_SHADE, CREAM, OUTLINE, RED, RED_SHADE, THIN, WHITE,
                   circle, doc, ellipse, f, group, limb, line, path)

W, H = 142, 152
ORIGIN = (124, 130)
SOLES = (ORIGIN[0] - 28, ORIGIN[1] + 14)

SKIN, SKIN_SHADE = "#ffd7b5", "#f0b088"
HAIR, HAIR_LIGHT = "#8a4b2e", "#b26a40"
SOCK = CREAM
SHOE = RED_SHADE

HIP_Y = -34
LEG = 28  # hip to ankle
TRAY = (-55, -47, 36, 7)  # centre x, centre y, rx, ry of the tray's top


def _leg(hip_x, hip_y, angle, lift):
    """One leg swung by angle (radians, positive = forward) and shortened by lift."""
    length = LEG - lift
    ax = hip_x - length * math.sin(angle)
    ay = hip_y + length * math.cos(angle)
    knee = (hip_x - length * 0.5 * math.sin(angle), hip_y + length * 0.5 * math.cos(angle))
    out = limb([(hip_x, hip_y), knee, (ax, ay)], 9, SKIN)
    out += line([(knee[0], knee[1] + 3), (ax, ay)], SOCK, 9)
    out += ellipse(ax - 3, ay + 2, 8, 4.8, SHOE)
    out += ellipse(ax - 6, ay + 0.5, 2.6, 1.3, "#e06a74", 0)
    return out


def _eyes(look_down):
    out = ""
    for ex in (-19, -5):
        if look_down:
            # pupils drop to the bottom of the eye; a soft lid line keeps her attentive, not sleepy
            out += ellipse(ex, -98.8, 3.7, 4.6, OUTLINE, 0)
            out += circle(ex - 1.1, -96.6, 1.3, WHITE, 0)
            out += path(f"M{ex - 4.4},-103.6 Q{ex},-106 {ex + 4.4},-103.6", "none", 1.8)
        else:
            out += ellipse(ex, -101, 3.8, 5.6, OUTLINE, 0)
            out += circle(ex - 1.3, -103.2, 1.6, WHITE, 0)
            out += circle(ex + 1.4, -98.6, 0.8, WHITE, 0)
    # lashes flick outward at the far eye corner, toward the back of her head
    return out + line([(-1, -104.5), (2, -107)], OUTLINE, 1.8)


def _head(look_down, sway):
    back = group(path("M12,-118 C24,-122 34,-110 33,-96 C32,-86 28,-80 30,-72 "
                      "C22,-76 17,-86 15,-96 Z", HAIR),
                 f"rotate({f(sway)} 16 -114)")
    back += path("M15,-121 C20,-126 26,-124 25,-117 C22,-114 17,-115 15,-121 Z", RED)
    skull = ellipse(1, -106, 27, 25.5, HAIR)
    face = path("M-27,-104 C-27,-90 -17,-81 -5,-81 C7,-81 16,-89 17,-101 "
                "C12,-104 -18,-108 -27,-104 Z", SKIN)
    fringe = path("M-28,-102 C-30,-122 -12,-133 4,-131 C18,-129 28,-120 28,-106 "
                  "C22,-106 18,-102 16,-95 C12,-106 6,-112 -1,-115 "
                  "C-6,-111 -13,-109 -19,-109 C-23,-107 -26,-105 -28,-102 Z", HAIR)
    shine = path("M-16,-123 C-10,-128 0,-129 6,-127 C0,-125 -8,-123 -14,-119 Z", HAIR_LIGHT, 0)
    ear = ellipse(14, -97, 4.5, 5.5, SKIN, THIN)
    cap = path("M-14,-128 C-12,-136 10,-138 14,-130 L12,-125 C4,-129 -6,-129 -12,-124 Z", WHITE)
    cap += line([(-12.5, -127.5), (12.5, -129)], RED, 2.4)
    blush = ellipse(-24, -92, 4, 2.4, BLUSH, 0, ' opacity="0.7"')
    blush += ellipse(-3, -92, 4, 2.4, BLUSH, 0, ' opacity="0.7"')
    mouth = path("M-16,-90.5 Q-12.5,-86.5 -9,-90.5", "none", 2)
    nose = line([(-13, -95), (-14, -94)], SKIN_SHADE, 1.6)
    tilt = 7 if look_down else 0
    return back + group(skull + face + ear + fringe + shine + cap + blush + _eyes(look_down)
                        + nose + mouth, f"rotate({-tilt} -4 -84)")


def _body():
    dress = path("M-12,-80 C-6,-83 6,-83 12,-80 C14,-70 14,-62 13,-56 "
                 "C18,-48 22,-38 23,-31 C12,-27 -12,-27 -23,-31 C-22,-38 -18,-48 -14,-56 "
                 "C-15,-64 -14,-72 -12,-80 Z", RED)
    shade = path("M6,-56 C12,-48 16,-40 18,-30 C20,-30 22,-30.5 23,-31 C22,-38 18,-48 13,-56 Z",
                 RED_SHADE, 0)
    apron = path("M-17,-53 C-8,-56 2,-56 6,-53 C8,-45 8,-36 5,-30 C-4,-28 -14,-28 -21,-31 "
                 "C-21,-39 -20,-47 -17,-53 Z", CREAM, THIN)
    apron += path("M-10,-72 L2,-72 L2,-56 L-10,-56 Z", CREAM, THIN)
    pocket = path("M-13,-44 L-3,-44 L-4,-37 L-12,-37 Z", "none", 1.6)
    belt = line([(-15, -56), (12, -56)], OUTLINE, 1.6)
    collar = path("M-9,-80 L-4,-75 L0,-80 Z", WHITE, 1.8) + path("M0,-80 L4,-75 L8,-80 Z",
                                                                 WHITE, 1.8)
    return dress + shade + apron + pocket + belt + collar


def _tray():
    cx, cy, rx, ry = TRAY
    rim = path(f"M{cx - rx},{cy} L{cx - rx},{cy + 3.5} A{rx},{ry} 0 0 0 {cx + rx},{cy + 3.5} "
               f"L{cx + rx},{cy} Z", CHROME_SHADE)
    top = ellipse(cx, cy, rx, ry, CHROME)
    inner = ellipse(cx + 1, cy + 0.5, rx - 6, ry - 2.6, "#eef2f5", 0)
    glint = path(f"M{cx - rx + 8},{cy - 2.5} Q{cx - rx + 16},{cy - 5} {cx - rx + 26},{cy - 5.2}",
                 "none", 0, f' stroke="{WHITE}" stroke-width="2" stroke-linecap="round"')
    return rim + top + inner + glint


def figure(phase=None, look_down=False, breath=0.0):
    """phase: walk phase in radians, or None when standing (breath: 0..1 for the idle cycle)."""
    if phase is None:
        swing, lift_a, lift_b = 0.05, 0.0, 0.0
        bob = -0.8 * breath
        sway = 4 * math.sin(breath * math.pi)
    else:
        swing = 0.42 * math.sin(phase)
        # the leg swinging forward lifts its foot so it clears the floor
        lift_a = 5 * max(0.0, math.cos(phase)) ** 2
        lift_b = 5 * max(0.0, -math.cos(phase)) ** 2
        # lowest when the legs are spread, highest as they pass
        bob = 2.6 * abs(math.sin(phase)) - 1.3
        sway = 10 * math.sin(phase * 2 + 0.6)
    # standing, only the upper body breathes; the feet stay planted
    hip = HIP_Y + (bob if phase is not None else 0)
    shadow = ellipse(0, 0, 25, 4.5, OUTLINE, 0, ' opacity="0.18"')
    legs = _leg(6, hip, -swing, lift_b) + _leg(-6, hip, swing, lift_a)  # far, then near
    # far arm first: it comes out from behind the body to the far hand on the tray
    upper = (limb([(8, -74), (6, -56), (-40, -44)], 8, SKIN) + _body() +
             _head(look_down, sway))
    sleeve = ellipse(-8, -75, 7.5, 6.5, RED) + path("M-14,-73 Q-8,-69 -2,-73", "none", 1.6)
    # the hands and tray hold still so the game's tray icons never float off it
    near_arm = limb([(-8, -74 + bob), (-14, -57 + bob), (-26, -44)], 8, SKIN)
    hands = ellipse(-27, -42.5, 5.5, 4.2, SKIN) + ellipse(-41, -42.5, 5.2, 4, SKIN)
    return (shadow + legs + group(upper, f"translate(0 {f(bob)})") + near_arm +
            group(sleeve, f"translate(0 {f(bob)})") + _tray() + hands)


def sprite(phase=None, look_down=False, breath=0.0):
    fig = figure(phase, look_down, breath)
    return doc(W, H, group(fig, f"translate({SOLES[0]} {SOLES[1]})"))
