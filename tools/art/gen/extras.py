"""Pictures of what the game shows beyond its rules: the first day's hints, the soda machine's brew
gauge, the day's stars and figures, the pause screen's hint switch, the rating overlay and the final
screen's falling confetti."""
from svgkit import *  # noqa: F401,F403
from banners import hint_hand

PLUM = "#5b4a5e"

# The hints' words, one frame each (frame numbers are the game's HintWord values): four words at
# most, large enough to read on a phone.
HINT_WORDS = ["Their order", "Tap this dish", "Brew a soda", "Grab the soda", "Serve them!",
              "Collect the money", "Order more food", "Soda on its way", "Wrong food: bin it"]
WORDS_W, WORDS_H = 280, 44
GAUGE_W, GAUGE_H, GAUGE_STEPS = 62, 18, 24
CAPTIONS = ["SERVED", "RUN TOTAL", "DAYS REPLAYED", "SCORE", "WRONG TRAY", "WALKED OUT", "GOAL"]
CAPTION_W, CAPTION_H = 220, 34
SWITCH_W, SWITCH_H = 190, 54
RATING_W, RATING_H = 560, 300
CONFETTI = [RED, SUN, MINT, SKY, "#ff9ec6", WHITE]


def pointing_hand():
    """The tapping finger turned to point down; its tip is the picture's origin."""
    return doc(70, 98, group(hint_hand(0, 0, 1.7), "translate(37,49) rotate(180)"))


def words(s):
    p = [rect(4, 6, WORDS_W - 6, WORDS_H - 8, OUT, r=18, stroke=None, extra='opacity="0.3"'),
         rect(2, 2, WORDS_W - 6, WORDS_H - 8, CREAM, r=18, sw=3),
         text(WORDS_W / 2 - 1, WORDS_H / 2 + 6, s, 23, fill=RED_D, stroke=None)]
    return doc(WORDS_W, WORDS_H, "".join(p))


def gauge(level):
    """The brew gauge in the slot of the machine's front: level of GAUGE_STEPS filled."""
    p = [rect(1.5, 1.5, GAUGE_W - 3, GAUGE_H - 3, "#3b2e3d", r=7, sw=2.5)]
    inner = GAUGE_W - 9
    if level > 0:
        full = level == GAUGE_STEPS
        w = max(8, inner * level / GAUGE_STEPS)
        p.append(rect(4.5, 4.5, w, GAUGE_H - 9, MINT if full else SKY, r=4.5, stroke=None))
        p.append(rect(6, 5.5, max(2, w - 4), 2.5, WHITE, r=1.2, stroke=None, extra='opacity="0.6"'))
    return doc(GAUGE_W, GAUGE_H, "".join(p))


def gauge_not_yet():
    """The gauge's "not yet" blink: a red well with three waiting dots."""
    p = [rect(1.5, 1.5, GAUGE_W - 3, GAUGE_H - 3, RED, r=7, sw=2.5)]
    for k in range(3):
        p.append(circle(GAUGE_W / 2 + (k - 1) * 12, GAUGE_H / 2, 2.6, WHITE, stroke=None))
    return doc(GAUGE_W, GAUGE_H, "".join(p))


def big_star(filled):
    pts = star(28, 30, 25, 11)
    fill = SUN if filled else CREAM_D
    p = [poly(star(30, 33, 25, 11), OUT, stroke=None, extra='opacity="0.25"'),
         poly(pts, fill, sw=3)]
    if filled:
        p.append(poly(star(24, 25, 8, 3.5), WHITE, stroke=None, extra='opacity="0.7"'))
    return doc(56, 58, "".join(p))


def caption(s):
    return doc(CAPTION_W, CAPTION_H, text(CAPTION_W - 4, 25, s, 23, fill=PLUM, stroke=None,
                                           anchor="end"))


def hint_switch(on):
    label = "HINTS: ON" if on else "HINTS: OFF"
    fill = MINT if on else CHROME_D
    p = [rect(3, 6, SWITCH_W - 5, SWITCH_H - 8, OUT, r=22, stroke=None, extra='opacity="0.3"'),
         rect(1.5, 1.5, SWITCH_W - 5, SWITCH_H - 8, fill, r=22),
         rect(14, 6, SWITCH_W - 32, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.5"'),
         text(SWITCH_W / 2 - 2, SWITCH_H / 2 + 6, label, 23, fill=OUT, stroke=None)]
    return doc(SWITCH_W, SWITCH_H, "".join(p))


# The rating overlay's buttons, in the picture's units; the game reads the same boxes.
RATING_DECLINE = (40, 200, 250, 270)
RATING_ACCEPT = (310, 200, 520, 270)


def rating_overlay():
    w, h = RATING_W, RATING_H
    p = [rect(6, 12, w - 8, h - 14, OUT, r=30, stroke=None, extra='opacity="0.3"'),
         rect(3, 18, w - 8, h - 22, CREAM, r=28),
         rect(3, h - 60, w - 8, 56, CREAM_D, r=24, stroke=None),
         rect(3, 18, w - 8, h - 22, "none", r=28),
         rect(30, 0, w - 66, 58, RED, r=18)]
    p.append(rect(42, 6, w - 90, 5, WHITE, r=2.5, stroke=None, extra='opacity="0.45"'))
    p.append(shadow_text(w / 2 - 3, 41, "RATE US", 28))
    for i, s in enumerate(("Thanks for playing the game!", "Why not rate me?")):
        p.append(text(w / 2 - 3, 108 + i * 38, s, 26, fill=PLUM, stroke=None))
    for k in range(5):
        p.append(poly(star(w / 2 - 3 + (k - 2) * 34, 176, 13, 6), SUN, sw=2.5))
    for (x0, y0, x1, y1), label, fill in ((RATING_DECLINE, "Not Today!", CHROME),
                                          (RATING_ACCEPT, "Okay!", SUN)):
        p.append(rect(x0 + 2, y0 + 5, x1 - x0, y1 - y0, OUT, r=22, stroke=None,
                      extra='opacity="0.3"'))
        p.append(rect(x0, y0, x1 - x0, y1 - y0, fill, r=22))
        p.append(rect(x0 + 14, y0 + 6, x1 - x0 - 28, 5, WHITE, r=2.5, stroke=None,
                      extra='opacity="0.6"'))
        # Dark on the light buttons: white would not read on grey or yellow.
        p.append(text((x0 + x1) / 2, (y0 + y1) / 2 + 9, label, 25, fill=OUT, stroke=None))
    return doc(w, h, "".join(p))


def confetti(i):
    c = CONFETTI[i]
    body = (rect(3, 4, 10, 5, c, r=1, sw=1.2) if i % 2 == 0
            else circle(8, 6.5, 3.5, c, sw=1.2))
    return doc(16, 13, body)


def summary_plate():
    """Covers the day-completed panel's trophy with room for the day's stars and figures."""
    return doc(424, 178, rect(0, 0, 424, 178, CREAM, r=16, stroke=None))


FINAL_W = 600  # room for both captions at their full size, with a margin


def final_plate():
    p = [rect(4, 7, FINAL_W - 4, 50, OUT, r=22, stroke=None, extra='opacity="0.3"'),
         rect(1.5, 1.5, FINAL_W - 4, 50, CREAM, r=22)]
    return doc(FINAL_W, 58, "".join(p))


def sprites():
    return [
        dict(name="hint_hand", group="ui", size=[70, 98], origin=[28, 83], shape="none",
             frames=[pointing_hand()]),
        dict(name="hint_words", group="ui", size=[WORDS_W, WORDS_H],
             origin=[WORDS_W // 2, WORDS_H // 2], shape="none", frames=[words(s) for s in HINT_WORDS]),
        dict(name="brew_gauge", group="ui", size=[GAUGE_W, GAUGE_H],
             origin=[GAUGE_W // 2, GAUGE_H // 2], shape="none",
             frames=[gauge(n) for n in range(GAUGE_STEPS + 1)] + [gauge_not_yet()]),
        dict(name="summary_star", group="ui", size=[56, 58], origin=[28, 30], shape="none",
             frames=[big_star(False), big_star(True)]),
        dict(name="summary_caption", group="ui", size=[CAPTION_W, CAPTION_H],
             origin=[CAPTION_W, CAPTION_H // 2], shape="none", frames=[caption(s) for s in CAPTIONS]),
        dict(name="hint_switch", group="ui", size=[SWITCH_W, SWITCH_H],
             origin=[SWITCH_W // 2, SWITCH_H // 2], shape="none",
             frames=[hint_switch(True), hint_switch(False)]),
        dict(name="rating_overlay", group="ui", size=[RATING_W, RATING_H],
             origin=[RATING_W // 2, RATING_H // 2], shape="none", frames=[rating_overlay()]),
        dict(name="summary_plate", group="ui", size=[424, 178], origin=[212, 89], shape="none",
             frames=[summary_plate()]),
        dict(name="final_plate", group="ui", size=[FINAL_W, 58], origin=[FINAL_W // 2, 27], shape="none",
             frames=[final_plate()]),
        dict(name="overlay_dim", group="ui", size=[16, 16], origin=[0, 0], shape="none",
             frames=[doc(16, 16, rect(0, 0, 16, 16, OUT, stroke=None))]),
        dict(name="confetti", group="scene", size=[16, 13], origin=[8, 6], shape="none",
             frames=[confetti(i) for i in range(len(CONFETTI))]),
    ]
