"""The demonstration ad service's two overlays, each covering the whole room from its top-left.
Their buttons must stay where src/platform/demo_ad_service.cpp looks for taps."""

from svgkit import *  # noqa: F401,F403

W, H = 854, 480
PLUM = "#5b4a5e"
CONSENT = (447, 322, 687, 382)      # left, top, right, bottom in room units
REFUSE = (167, 322, 407, 382)
CLOSE = (800, 52, 26)               # centre and radius; its tap box is 68 x 68
CONTINUE = (257, 380, 597, 440)


# Every word here at the size of the game's own: 16 units of capital.
WORDS = 23


def button(box, label, fill, shade, size=WORDS, ink=WHITE):
    l, t, r, b = box
    return (rect(l, t + 4, r - l, b - t, shade, r=18, stroke=None)
            + rect(l, t, r - l, b - t - 4, fill, r=18, sw=3)
            + text((l + r) / 2, (t + b) / 2 + size * 0.3, label, size, fill=ink,
                   stroke=OUT if ink == WHITE else None))


def ad_consent_form():
    p = [rect(0, 0, W, H, OUT, stroke=None, extra='opacity="0.55"'),
         panel(107, 78, 640, 330, r=28, sw=3.5)]
    p.append(circle(175, 136, 30, SKY, sw=3))
    p.append(path("M175,118 l18,7 v10 q0,16 -18,24 q-18,-8 -18,-24 v-10 z", WHITE, sw=2.5))
    p.append(text(440, 148, "Your privacy", 34, fill=PLUM, stroke=None))
    lines = ["Ads in this game may be picked with your data,",
             "or shown to everyone alike. Your choice counts",
             "for this run of the demonstration only."]
    for i, s in enumerate(lines):
        p.append(text(427, 206 + 32 * i, s, WORDS, fill=PLUM, stroke=None, weight="normal"))
    # Both answers at one size, the longer one with a margin in its button.
    p.append(button(REFUSE, "Do not consent", CHROME, CHROME_D, ink=PLUM))
    p.append(button(CONSENT, "Consent", MINT, MINT_D))
    p.append(text(427, 456, "demonstration ad service", WORDS, fill=CREAM, stroke=None,
                  weight="normal"))
    return doc(W, H, "".join(p))


def ad_app_open():
    p = [rect(0, 0, W, H, SKY, stroke=None), rays(W / 2, 250, 700, 24, SKY_D, opacity=0.35)]
    # The made-up product: a tall glass of lemonade with a slice on the rim.
    p.append(group(path("M-52,-90 L52,-90 L40,96 Q38,110 24,110 L-24,110 Q-38,110 -40,96 Z",
                        "#fff7b0", sw=4)
                   + path("M-46,-40 L46,-40 L40,96 Q38,110 24,110 L-24,110 Q-38,110 -40,96 Z",
                          SUN, stroke=None, extra='opacity="0.85"')
                   + circle(-14, 10, 9, WHITE, stroke=None, extra='opacity="0.6"')
                   + circle(16, 50, 6, WHITE, stroke=None, extra='opacity="0.6"')
                   + circle(48, -92, 30, SUN, sw=3.5) + circle(48, -92, 20, "#fff1a0", stroke=None)
                   + line(20, -160, 6, -60, stroke=RED, sw=7),
                   "translate(210,220)"))
    p.append(shadow_text(560, 150, "LEMON FIZZ", 64, fill=SUN))
    p.append(text(560, 202, "squeezed this morning, cold all day", WORDS, fill=WHITE))
    p.append(rect(440, 232, 240, 56, RED, r=28, sw=3))
    p.append(text(560, 270, "only 2 coins!", 26, fill=WHITE))
    # The "ad" badge and the close button.
    p.append(rect(18, 18, 64, 34, SUN, r=8, sw=2.5))
    p.append(text(50, 43.5, "AD", WORDS, fill=OUT, stroke=None))
    cx, cy, r = CLOSE
    p.append(circle(cx, cy, r, WHITE, sw=3))
    p.append(line(cx - 10, cy - 10, cx + 10, cy + 10, stroke=OUT, sw=5))
    p.append(line(cx - 10, cy + 10, cx + 10, cy - 10, stroke=OUT, sw=5))
    p.append(button(CONTINUE, "Continue to the game", MINT, MINT_D))
    return doc(W, H, "".join(p))


def sprites():
    return [
        dict(name="ad_consent_form", group="ui", size=[W, H], origin=[0, 0], shape="none",
             frames=[ad_consent_form()]),
        dict(name="ad_app_open", group="ui", size=[W, H], origin=[0, 0], shape="none",
             frames=[ad_app_open()]),
    ]
