"""Pictures that tell a player what went wrong and how to go on: the customers' moods and words at
their tables, the failed day's figures and tip, the pause screen's way to the menu, the restock
panel's reminder that the day goes on and the records panels' word for what is not kept yet.
Every word is dark on a light plate (or light on a dark one) at 23 units or more, so it reads on a
phone."""
from svgkit import *  # noqa: F401,F403

PLUM = "#5b4a5e"
WORD = 23  # the least font size of a word a player must read

# Why a customer went away unhappy, one frame each (frame numbers are the game's LossWord values).
LOSS_WORDS = ["No soda!", "Not my soda!", "Dish missing!", "Wrong dish!", "Too slow!"]
LOSS_W, LOSS_H = 220, 44
# The failed day's tip, by its commonest loss (frame numbers are the game's DayTip values).
TIPS = ["Serve whoever has waited longest", "Check the tray before you serve",
        "Be quicker: fetch the next dish early"]
TIP_W, TIP_H = 540, 48
FAILED_PLATE_W, FAILED_PLATE_H = 340, 168
MENU_W, MENU_H = 160, 58
GOES_ON_W, GOES_ON_H = 300, 44
EMPTY_W, EMPTY_H = 446, 40  # over one row of the best runs' wells, clear of its captions
MOOD = 40


def word_plate(w, h, s, size=WORD, fill=CREAM, ink=RED_D, fit=False):
    """A word on a rounded plate; `fit`: the plate only as wide as the word, in the frame's middle."""
    pw = min(w - 6, text_width(s, size) + 34) if fit else w - 6
    x = (w - 6 - pw) / 2
    p = [rect(x + 4, 6, pw, h - 8, OUT, r=(h - 8) / 2, stroke=None, extra='opacity="0.3"'),
         rect(x + 2, 2, pw, h - 8, fill, r=(h - 8) / 2, sw=3),
         text(w / 2 - 1, (h - 4) / 2 + size * 0.36, s, size, fill=ink, stroke=None)]
    return doc(w, h, "".join(p))


def mood(stage):
    """A customer's face badge: 0 content, 1 worried (a sweat drop), 2 cross (red, frowning)."""
    c = MOOD / 2
    fill = (SUN, "#ffb347", RED)[stage]
    p = [circle(c, c, c - 2.5, fill, sw=2.5)]
    for dx in (-5.5, 5.5):
        p.append(circle(c + dx, c - 3, 2.4, OUT, stroke=None))
    if stage == 0:
        p.append(path(f"M{c - 7},{c + 4} q7,7 14,0", "none", sw=2.5))
    elif stage == 1:
        p.append(line(c - 6, c + 7, c + 6, c + 6, sw=2.5))
        p.append(path(f"M{c + 10},{c - 12} q4,6 0,8 q-4,-2 0,-8 z", SKY, sw=1.5))
    else:
        p.append(path(f"M{c - 7},{c + 9} q7,-7 14,0", "none", sw=2.5))
        for dx, k in ((-5.5, 1), (5.5, -1)):
            p.append(line(c + dx - 4 * k, c - 10, c + dx + 3 * k, c - 7, sw=2.2))
    return doc(MOOD, MOOD, "".join(p))


def failed_plate():
    """Covers the failed day's cracked plate with room for its figures."""
    return doc(FAILED_PLATE_W, FAILED_PLATE_H,
               rect(0, 0, FAILED_PLATE_W, FAILED_PLATE_H, CREAM, r=16, stroke=None))


def menu_button():
    w, h = MENU_W, MENU_H
    p = [rect(3, 7, w - 5, h - 9, OUT, r=24, stroke=None, extra='opacity="0.3"'),
         rect(1.5, 1.5, w - 5, h - 9, CREAM, r=24),
         rect(16, 6, w - 36, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.7"'),
         # A little house: the way home to the menu.
         poly([(20, 27), (34, 14), (48, 27)], RED, sw=2.5),
         rect(24, 26, 20, 14, RED, sw=2.5),
         text(w / 2 + 22, h / 2 + 5, "MENU", 25, fill=OUT, stroke=None)]
    return doc(w, h, "".join(p))


def sprites():
    return [
        dict(name="loss_words", group="ui", size=[LOSS_W, LOSS_H], origin=[LOSS_W // 2, LOSS_H // 2],
             shape="none", frames=[word_plate(LOSS_W, LOSS_H, s, fit=True) for s in LOSS_WORDS]),
        dict(name="customer_mood", group="ui", size=[MOOD, MOOD], origin=[MOOD // 2, MOOD // 2],
             shape="none", frames=[mood(k) for k in range(3)]),
        dict(name="failed_plate", group="ui", size=[FAILED_PLATE_W, FAILED_PLATE_H],
             origin=[FAILED_PLATE_W // 2, FAILED_PLATE_H // 2], shape="none", frames=[failed_plate()]),
        dict(name="day_tips", group="ui", size=[TIP_W, TIP_H], origin=[TIP_W // 2, TIP_H // 2],
             shape="none", frames=[word_plate(TIP_W, TIP_H, s, ink=OUT) for s in TIPS]),
        dict(name="pause_menu_button", group="ui", size=[MENU_W, MENU_H],
             origin=[MENU_W // 2, MENU_H // 2], shape="none", frames=[menu_button()]),
        dict(name="day_goes_on", group="ui", size=[GOES_ON_W, GOES_ON_H],
             origin=[GOES_ON_W // 2, GOES_ON_H // 2], shape="none",
             frames=[word_plate(GOES_ON_W, GOES_ON_H, "The day goes on!", ink=OUT,
                                fill=SUN)]),
        dict(name="records_empty", group="ui", size=[EMPTY_W, EMPTY_H],
             origin=[EMPTY_W // 2, EMPTY_H // 2], shape="none",
             frames=[word_plate(EMPTY_W, EMPTY_H, "Finish a day to fill this", ink=OUT)]),
    ]
