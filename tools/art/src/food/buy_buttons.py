"""Restock buy buttons comprar_comida1..12 (dish and price) and the quantity badge cantidad_comida
(frames 0..3 show the pending stock). The game puts the badge 40 right and 35 below the button's
centre, so the price keeps to the left half of the button's foot."""
import dishes
from style import (CHROME_SHADE, CREAM, CREAM_SHADE, LINE, MINT, RED, SUN, SUN_SHADE, THIN,
                   WHITE, circle, doc, path, rrect, text)

W, H = 120, 90
ORIGIN = (60, 45)
PRICES = [15, 15, 15, 10, 10, 10, 10, 5, 5, 5, 5, 5]  # dishes 1..12

BADGE = 40
BADGE_ORIGIN = (20, 20)
BADGE_FILL = [CHROME_SHADE, RED, RED, MINT]


def _coin(cx, cy, r):
    return circle(cx, cy, r, SUN, THIN) + circle(cx, cy, r * 0.55, "none", 0,
                                                 f' stroke="{SUN_SHADE}" stroke-width="1.6"')


def sprite(dish):
    base = rrect(3, 3, 114, 84, 16, CREAM_SHADE)
    face = path("M19,4.5 H101 Q115.5,4.5 115.5,19 V74 Q115.5,80 101,80 H19 Q4.5,80 4.5,74 V19 "
                "Q4.5,4.5 19,4.5 Z", CREAM, 0)
    edge = rrect(3, 3, 114, 84, 16, "none")
    pic = dishes.draw(dish, 60 - 29, 2, 58, LINE)
    tag = rrect(8, 60, 62, 24, 12, SUN)
    price = _coin(21, 72, 7) + text(48, 81, str(PRICES[dish - 1]), 22, sw=4.5)
    return doc(W, H, base + face + edge + pic + tag + price)


def badge(count):
    disc = circle(20, 20, 17, BADGE_FILL[count])
    shine = path("M9,14 Q12,7 19,5.5", "none", 0,
                 f' stroke="{WHITE}" stroke-width="2.4" stroke-linecap="round" opacity="0.55"')
    digit = text(20, 28.5, str(count), 23, sw=4.5)
    return doc(BADGE, BADGE, disc + shine + digit)
