"""The waitress jumping for joy on the game-completed screen, seen from the front.

Figure coordinates: soles centre at (0, 0) on the ground, y grows downward. The origin is that
ground point, so she lands where she is placed.
"""
import math

from style import (BLUSH, CREAM, OUTLINE, RED, RED_SHADE, THIN, WHITE, circle, doc, ellipse, f,
                   group, limb, line, path)
from waitress import HAIR, HAIR_LIGHT, SHOE, SKIN, SOCK

W, H = 150, 214
ORIGIN = (75, 208)
FRAMES = 12

# per frame: height off the ground, crouch (0..1), arm raise (0 down .. 1 straight up), tuck
_KEYS = [
    (0, 0.0, 0.75, 0.0),
    (0, 0.5, 0.35, 0.0),
    (0, 1.0, 0.0, 0.0),
    (12, 0.1, 0.7, 0.2),
    (24, 0.0, 1.0, 0.7),
    (31, 0.0, 1.0, 1.0),
    (33, 0.0, 1.0, 1.0),
    (30, 0.0, 0.95, 0.8),
    (22, 0.0, 0.85, 0.4),
    (10, 0.0, 0.75, 0.1),
    (0, 0.7, 0.5, 0.0),
    (0, 0.3, 0.65, 0.0),
]


def _legs(hip_y, crouch, tuck, lift):
    out = ""
    for s in (-1, 1):
        hx = s * 8
        if lift > 0:
            # in the air the knees bend and the feet kick out sideways
            knee = (s * (12 + 4 * tuck), hip_y + 16 - 4 * tuck)
            foot = (s * (14 + 10 * tuck), hip_y + 32 - 10 * tuck)
        else:
            knee = (s * (9 + 8 * crouch), hip_y + 16)
            foot = (s * 9, -5)
        out += limb([(hx, hip_y), knee, foot], 10, SKIN)
        out += line([((knee[0] + foot[0]) / 2, (knee[1] + foot[1]) / 2 - 2), foot], SOCK, 10)
        out += ellipse(foot[0] + s * 2, foot[1] + 2, 8.5, 5.5, SHOE)
        out += ellipse(foot[0] + s * 2 - 2, foot[1] + 0.5, 2.8, 1.4, "#e06a74", 0)
    return out


def _arm(s, raise_, sy):
    shoulder = (s * 15, sy)
    # angle above the horizontal, pointing away from the body: down-out at 0, up-out at 1
    a = math.radians(-70 + 118 * raise_)
    dx, dy = s * math.cos(a), -math.sin(a)
    elbow = (shoulder[0] + 18 * dx + s * 3, shoulder[1] + 18 * dy)
    hand = (shoulder[0] + 35 * dx, shoulder[1] + 35 * dy)
    out = limb([shoulder, elbow, hand], 9, SKIN)
    out += circle(hand[0], hand[1], 5.8, SKIN)
    return out


def _head(hy, happy, swing):
    tail = group(path("M16,-22 C32,-30 44,-16 40,4 C38,14 32,20 30,26 C24,16 22,2 18,-8 Z", HAIR),
                 f"translate(0 {f(hy)}) rotate({f(swing)} 18 -18)")
    tie = path(f"M13,{f(hy - 25)} C18,{f(hy - 31)} 24,{f(hy - 28)} 22,{f(hy - 21)} "
               f"C19,{f(hy - 18)} 14,{f(hy - 19)} 13,{f(hy - 25)} Z", RED)
    skull = ellipse(0, hy - 2, 31, 29, HAIR)
    ears = ellipse(-29, hy + 4, 5.5, 7, SKIN) + ellipse(29, hy + 4, 5.5, 7, SKIN)
    face = ellipse(0, hy + 3, 27, 25, SKIN)
    fringe = path(f"M-31,{f(hy + 4)} C-34,{f(hy - 24)} -16,{f(hy - 33)} 0,{f(hy - 33)} "
                  f"C16,{f(hy - 33)} 34,{f(hy - 24)} 31,{f(hy + 4)} "
                  f"C28,{f(hy - 8)} 22,{f(hy - 14)} 12,{f(hy - 15)} "
                  f"C6,{f(hy - 9)} -2,{f(hy - 7)} -10,{f(hy - 9)} "
                  f"C-18,{f(hy - 11)} -27,{f(hy - 6)} -31,{f(hy + 4)} Z", HAIR)
    shine = path(f"M-20,{f(hy - 22)} C-14,{f(hy - 28)} -6,{f(hy - 30)} 2,{f(hy - 30)}", "none", 0,
                 f' stroke="{HAIR_LIGHT}" stroke-width="3.4" stroke-linecap="round"')
    cap = path(f"M-17,{f(hy - 28)} C-15,{f(hy - 40)} 15,{f(hy - 40)} 17,{f(hy - 28)} "
               f"C8,{f(hy - 32)} -8,{f(hy - 32)} -17,{f(hy - 28)} Z", WHITE)
    cap += path(f"M-15.5,{f(hy - 32)} C-6,{f(hy - 36)} 6,{f(hy - 36)} 15.5,{f(hy - 32)}", "none", 0,
                f' stroke="{RED}" stroke-width="3" stroke-linecap="round"')
    eyes = ""
    for ex in (-11, 11):
        if happy:
            eyes += path(f"M{ex - 5.5},{f(hy + 5)} Q{ex},{f(hy - 2)} {ex + 5.5},{f(hy + 5)}",
                         "none", 2.8)
        else:
            eyes += ellipse(ex, hy + 3, 4.5, 6.5, OUTLINE, 0)
            eyes += circle(ex - 1.6, hy + 0.4, 1.9, WHITE, 0)
            eyes += circle(ex + 1.7, hy + 5.6, 0.9, WHITE, 0)
    blush = (ellipse(-17, hy + 13, 5, 2.8, BLUSH, 0, ' opacity="0.75"') +
             ellipse(17, hy + 13, 5, 2.8, BLUSH, 0, ' opacity="0.75"'))
    mouth = path(f"M-7,{f(hy + 13)} Q0,{f(hy + 14.5)} 7,{f(hy + 13)} "
                 f"Q6,{f(hy + 23)} 0,{f(hy + 23)} Q-6,{f(hy + 23)} -7,{f(hy + 13)} Z", "#8e1f2e", 2.2)
    mouth += path(f"M-3.6,{f(hy + 20.6)} Q0,{f(hy + 17.6)} 3.6,{f(hy + 20.6)} Q0,{f(hy + 22.6)} "
                  f"-3.6,{f(hy + 20.6)} Z", "#ff8f9c", 0)
    return tail, tie + skull + ears + face + fringe + shine + cap + blush + eyes + mouth


def _body(hip_y):
    t = hip_y  # hip line; the skirt hem sits 4 below it
    dress = path(f"M-15,{f(t - 52)} C-8,{f(t - 56)} 8,{f(t - 56)} 15,{f(t - 52)} "
                 f"C17,{f(t - 40)} 16,{f(t - 30)} 15,{f(t - 24)} "
                 f"C22,{f(t - 14)} 27,{f(t - 4)} 28,{f(t + 4)} C14,{f(t + 9)} -14,{f(t + 9)} "
                 f"-28,{f(t + 4)} C-27,{f(t - 4)} -22,{f(t - 14)} -15,{f(t - 24)} "
                 f"C-16,{f(t - 30)} -17,{f(t - 40)} -15,{f(t - 52)} Z", RED)
    shade = path(f"M10,{f(t - 22)} C17,{f(t - 12)} 21,{f(t - 2)} 22,{f(t + 6.5)} "
                 f"C25,{f(t + 6)} 27,{f(t + 5)} 28,{f(t + 4)} C27,{f(t - 4)} 22,{f(t - 14)} "
                 f"15,{f(t - 24)} Z", RED_SHADE, 0)
    apron = path(f"M-16,{f(t - 23)} C-6,{f(t - 26)} 6,{f(t - 26)} 16,{f(t - 23)} "
                 f"C19,{f(t - 12)} 19,{f(t - 4)} 16,{f(t + 4)} C6,{f(t + 7)} -6,{f(t + 7)} "
                 f"-16,{f(t + 4)} C-19,{f(t - 4)} -19,{f(t - 12)} -16,{f(t - 23)} Z", CREAM, THIN)
    apron += path(f"M-9,{f(t - 44)} L9,{f(t - 44)} L9,{f(t - 25)} L-9,{f(t - 25)} Z", CREAM, THIN)
    apron += path(f"M-6,{f(t - 14)} L6,{f(t - 14)} L5,{f(t - 6)} L-5,{f(t - 6)} Z", "none", 1.6)
    belt = line([(-16, t - 24.5), (16, t - 24.5)], OUTLINE, 1.6)
    collar = (path(f"M-10,{f(t - 53)} L-4,{f(t - 47)} L0,{f(t - 53)} Z", WHITE, 1.8) +
              path(f"M0,{f(t - 53)} L4,{f(t - 47)} L10,{f(t - 53)} Z", WHITE, 1.8))
    sleeves = ellipse(-15, t - 49, 8, 7, RED) + ellipse(15, t - 49, 8, 7, RED)
    return dress + shade + apron + belt + collar, sleeves


def figure(frame):
    lift, crouch, raise_, tuck = _KEYS[frame]
    hip_y = -44 + 9 * crouch - lift
    shadow_k = 1 - lift / 50
    out = ellipse(0, 0, 30 * shadow_k, 5 * shadow_k, OUTLINE, 0, ' opacity="0.18"')
    out += _legs(hip_y, crouch, tuck, lift)
    body, sleeves = _body(hip_y)
    shoulder_y = hip_y - 49
    arms = _arm(-1, raise_, shoulder_y) + _arm(1, raise_, shoulder_y)
    happy = lift > 0 or frame == 0
    swing = -18 * (lift / 33) + 10 * crouch
    tail, head = _head(hip_y - 83, happy, swing)
    # the ponytail swings behind everything, the raised arms stay in front of it
    return tail + out + body + arms + sleeves + head


def sprite(frame):
    return doc(W, H, group(figure(frame), f"translate({ORIGIN[0]} {ORIGIN[1]})"))
