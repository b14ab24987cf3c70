"""The thirteen menu items drawn in one 48 x 48 design box, so every picture of a dish (order
icon, station portion, buy button, recipe card) is the same drawing at another scale.

Each function takes sw, the outline width in design units, so the caller can keep the outline at
the house thickness in room units whatever the scale. Index = item index = icon frame.
"""
from style import (CHROME, CREAM, MINT, MINT_SHADE, OUTLINE, RED, RED_SHADE, SKY,
                   SKY_SHADE, SUN, SUN_SHADE, WHITE, f)

NAMES = ["Soda", "Burger", "Fries", "Hot Dog", "Pizza", "Salad", "Sushi", "Taco", "Pancakes",
         "Sundae", "Roast Chicken", "Spaghetti", "Cake"]

BUN, BUN_SHADE = "#f2a950", "#d08330"
MEAT, MEAT_SHADE = "#7a4328", "#5a2e1a"
LEAF, LEAF_SHADE = "#8fd45c", "#5fa83a"
TOMATO = RED
SAUSAGE, SAUSAGE_SHADE = "#d9573f", "#b03a28"
PINK, PINK_SHADE = "#ff9ec6", "#e0709f"
NORI = "#2f4a3a"
SALMON = "#ff8a5c"
PANCAKE, PANCAKE_SHADE = "#eeb062", "#c98a3a"
SYRUP = "#9a4a1c"
ROAST, ROAST_SHADE = "#dd8b3c", "#b0601e"
NOODLE, NOODLE_SHADE = "#f7d46c", "#dcae3e"
VANILLA = "#fff1c9"


class _Pen:
    def __init__(self, sw):
        self.sw = sw
        self.parts = []

    def p(self, d, fill, k=1.0, extra=""):
        w = self.sw * k
        stroke = (f' stroke="{OUTLINE}" stroke-width="{f(w)}" stroke-linejoin="round" '
                  f'stroke-linecap="round"') if k else ""
        self.parts.append(f'<path d="{d}" fill="{fill}"{stroke}{extra}/>')

    def e(self, cx, cy, rx, ry, fill, k=1.0, extra=""):
        stroke = f' stroke="{OUTLINE}" stroke-width="{f(self.sw * k)}"' if k else ""
        self.parts.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
                          f'fill="{fill}"{stroke}{extra}/>')

    def c(self, cx, cy, r, fill, k=1.0, extra=""):
        self.e(cx, cy, r, r, fill, k, extra)

    def stroke(self, d, colour, width, extra=""):
        """An open line in colour; width is in design units, not scaled by sw."""
        self.parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
                          f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')

    def tube(self, d, colour, width):
        self.stroke(d, OUTLINE, width + 2 * self.sw)
        self.stroke(d, colour, width)

    def text(self):
        return "".join(self.parts)


def soda(sw):
    g = _Pen(sw)
    g.tube("M24,13 L30.5,6.5", RED, 3)
    g.p("M9,15 L39,15 L35,44 L13,44 Z", SKY)
    g.p("M31,15 L39,15 L35,44 L30,44 Z", SKY_SHADE, 0)
    g.p("M10.6,26 L37.4,26 L36.3,34 L11.7,34 Z", WHITE, 0.6)
    g.p("M6,11 Q24,7 42,11 L42,16 Q24,19 6,16 Z", WHITE)
    g.stroke("M14,20 L15,23", WHITE, 2.2, ' opacity="0.8"')
    return g.text()


def burger(sw):
    g = _Pen(sw)
    g.p("M7,36 L41,36 Q41,43 35,43 L13,43 Q7,43 7,36 Z", BUN)
    g.p("M4,30 Q24,26 44,30 L44,34 Q24,38 4,34 Z", MEAT)
    g.p("M5,27 L43,27 L41,31 L37,28.5 L32,32 L27,28.5 L22,32 L17,28.5 L12,32 L7,28.5 Z", LEAF,
        0.7)
    g.p("M7,25 L41,25 L38,29 L30,27 L26,32 L22,27 L10,29 Z", SUN, 0.6)
    g.p("M6,25 C6,8 42,8 42,25 Q24,27 6,25 Z", BUN)
    g.p("M33,12 C39,15 41,20 41,24 L35,24.6 C36,20 35,16 33,12 Z", BUN_SHADE, 0)
    for x, y, a in ((16, 16, -30), (24, 13, 0), (31, 17, 30), (21, 20, 10), (28, 21, -20)):
        g.e(x, y, 1.7, 1, CREAM, 0, f' transform="rotate({a} {x} {y})"')
    return g.text()


def fries(sw):
    g = _Pen(sw)
    for x, top, lean in ((14, 9, -3), (19, 5, -1), (24, 3, 0), (29, 6, 1), (34, 8, 3),
                         (21.5, 11, 0), (27, 10, 0)):
        g.p(f"M{x - 2.2},26 L{x - 2.2 + lean},{top} L{x + 2.2 + lean},{top} L{x + 2.2},26 Z",
            SUN, 0.6)
    g.p("M8,20 Q16,26 24,26 Q32,26 40,20 L36,44 L12,44 Z", RED)
    g.p("M32,24.5 Q36,23 40,20 L36,44 L31,44 Z", RED_SHADE, 0)
    g.c(24, 34, 4.6, SUN, 0.6)
    return g.text()


def hot_dog(sw):
    g = _Pen(sw)
    body = '<g transform="rotate(-12 24 26) translate(24 26) scale(0.9) translate(-24 -26)">'
    g.parts.append(body)
    g.p("M6,24 Q24,20 42,24 Q47,26 44,30 Q24,26 4,30 Q1,26 6,24 Z", BUN_SHADE, 0.8)
    g.p("M3,24 Q0,19 6,18 L42,18 Q48,19 45,24 Q46,29 42,29 L6,29 Q2,29 3,24 Z", SAUSAGE)
    g.p("M8,27 L42,27", "none", 0)
    g.p("M4,27 Q3,37 12,38 L36,38 Q45,37 44,27 Q24,33 4,27 Z", BUN)
    g.stroke("M9,21 L13,18.5 L17,21 L21,18.5 L25,21 L29,18.5 L33,21 L37,18.5 L40,20.5", SUN,
             2.6)
    g.parts.append("</g>")
    return g.text()


def pizza(sw):
    g = _Pen(sw)
    g.p("M6,12 Q24,4 42,12 L25,43 Q23.5,44 22.5,42.5 Z", SUN)
    g.p("M35,14 L42,12 L25,43 Q24,43.6 23.4,43 Z", SUN_SHADE, 0)
    g.p("M4,11 Q24,1 44,11 L42,16 Q24,8 6,16 Z", PANCAKE)
    for x, y in ((18, 20), (29, 21), (23, 31)):
        g.c(x, y, 3.8, TOMATO, 0.6)
    g.p("M13,17 Q14,23 16,17 Z", SUN, 0)
    return g.text()


def salad(sw):
    g = _Pen(sw)
    for x, y, r in ((11, 24, 7), (19, 19, 8), (28, 18, 8), (37, 23, 7)):
        g.c(x, y, r, LEAF)
    g.c(24, 23, 6, LEAF_SHADE, 0.6)
    g.c(16, 24, 3.6, TOMATO, 0.6)
    g.c(32, 22, 3.6, TOMATO, 0.6)
    g.p("M27,20 L31,16", "none", 0.8)
    g.p("M3,26 L45,26 C45,38 36,45 24,45 C12,45 3,38 3,26 Z", MINT)
    g.p("M36,26 L45,26 C45,36 40,42 33,44 C37,38 37,32 36,26 Z", MINT_SHADE, 0)
    g.stroke("M8,31 Q10,36 14,38", WHITE, 2, ' opacity="0.7"')
    return g.text()


def sushi(sw):
    g = _Pen(sw)
    g.e(24, 32, 19, 11, NORI)
    g.p("M5,25 L5,32 A19,11 0 0 0 43,32 L43,25 Z", NORI)
    g.e(24, 24, 19, 11, NORI)
    g.e(24, 24, 14.5, 7.6, WHITE, 0.6)
    g.e(22, 24, 6, 3.6, SALMON, 0.6)
    g.e(30, 23.5, 3, 2.2, LEAF, 0.6)
    g.stroke("M13,34 Q18,37 25,37.5", "#4f6e5a", 2)
    return g.text()


def taco(sw):
    g = _Pen(sw)
    g.p("M6,34 C5,22 12,13 22,11 L25,16 L28,11 C36,12 43,21 43,32 Z", LEAF)
    g.c(16, 17, 3.4, TOMATO, 0.6)
    g.c(33, 16, 3.4, TOMATO, 0.6)
    g.c(25, 14, 2.6, MEAT, 0.6)
    g.p("M3,40 C3,24 14,17 24,17 C34,17 45,24 45,40 Z", SUN)
    g.p("M34,20 C41,24 45,31 45,40 L39,40 C39,32 37,25 34,20 Z", SUN_SHADE, 0)
    for x, y in ((14, 30), (22, 26), (30, 30), (22, 35), (34, 36)):
        g.c(x, y, 1.2, SUN_SHADE, 0)
    return g.text()


def pancakes(sw):
    g = _Pen(sw)
    g.e(24, 39.5, 21, 5.4, WHITE)
    for y in (33, 26, 19):
        g.p(f"M6,{y} Q6,{y - 4} 12,{y - 4} L36,{y - 4} Q42,{y - 4} 42,{y} Q42,{y + 5} 36,{y + 5} "
            f"L12,{y + 5} Q6,{y + 5} 6,{y} Z", PANCAKE)
        g.p(f"M8,{y + 2.6} Q24,{y + 5.6} 40,{y + 2.6}", "none", 0)
        g.stroke(f"M10,{y + 2.2} Q24,{y + 4.6} 38,{y + 2.2}", PANCAKE_SHADE, 1.6)
    g.p("M9,16 Q24,13 39,16 L39,19 Q37,25 35,19 Q30,21 28,19 Q26,27 23,19 Q15,22 13,19 "
        "Q11,23 9,19 Z", SYRUP, 0.7)
    g.p("M19,9 L29,9 L30,15 L18,15 Z", "#ffe27a", 0.7)
    return g.text()


def sundae(sw):
    g = _Pen(sw)
    g.stroke("M25.5,5 Q27,3 30.5,2.6", "#4f7a2a", 1.8)
    g.c(17, 21.5, 8.5, MINT)
    g.c(31, 21.5, 8.5, PINK)
    g.c(24, 14.5, 8.3, VANILLA)
    g.c(25, 7.2, 3.4, RED, 0.7)
    g.e(24, 43, 11, 2.4, CHROME)
    g.p("M21.5,36 L26.5,36 L27,41.5 L21,41.5 Z", CHROME)
    g.p("M6,25 L42,25 C42,34 34,38 24,38 C14,38 6,34 6,25 Z", SKY, 1, ' fill-opacity="0.9"')
    g.p("M6,25 L42,25 L41,28 L7,28 Z", WHITE, 0.6)
    g.stroke("M11,31 Q14,34 18,35", WHITE, 2, ' opacity="0.8"')
    return g.text()


def roast_chicken(sw):
    g = _Pen(sw)
    g.e(24, 40.5, 21, 4.6, WHITE)
    for s in (-1, 1):
        x = 24 + s * 9
        g.p(f"M{x - 5},24 Q{x - 3 + s * 3},13 {x + s * 4},10 L{x + s * 7},13 "
            f"Q{x + 3 + s * 1},18 {x + 5},25 Z", ROAST)
        g.c(x + s * 5.5, 9, 2.7, WHITE, 0.7)
        g.c(x + s * 8.5, 11.5, 2.7, WHITE, 0.7)
        g.p(f"M{x + s * 3.2},10.5 L{x + s * 6.6},13.7 L{x + s * 5.4},14.7 L{x + s * 2},11.6 Z",
            WHITE, 0)
    g.p("M5,32 C5,21 14,17 24,17 C34,17 43,21 43,32 C43,38 34,41 24,41 C14,41 5,38 5,32 Z",
        ROAST)
    g.p("M34,20 C40,23 43,27 43,32 C43,36 38,39 32,40 C37,35 38,27 34,20 Z", ROAST_SHADE, 0)
    g.stroke("M12,25 Q16,21 22,21", "#f6c27e", 2.4)
    return g.text()


def spaghetti(sw):
    """A fork standing in a nest of strands, the sauce and one meatball off to the side:
    at icon size two meatballs over the sauce read as a face."""
    g = _Pen(sw)
    g.e(24, 38, 21, 7.5, WHITE)
    g.e(24, 37, 15, 4.2, CHROME, 0)
    g.p("M7,35 C6,25 14,18 24,18 C34,18 42,25 41,35 Q24,40 7,35 Z", NOODLE)
    for d in ("M10,32 Q14,26 19,31 Q23,35 27,29 Q30,25 33,30",
              "M12,25 Q16,21 20,25"):
        g.stroke(d, NOODLE_SHADE, 2.4)
    g.p("M7,2.5 L11.5,1.5 L20,24 L15.5,25 Z", CHROME, 0.7)
    g.p("M18,24 C17,18 36,15 40,21 C42,26 38,27 37,30 C36,32.5 34,29.5 32,29.5 "
        "C29,31.5 28,28.5 25,28.5 C21,29.5 18,28 18,24 Z", TOMATO, 0.7)
    g.c(33, 19, 4.6, MEAT, 0.6)
    g.c(31.5, 17.5, 1.4, "#a8684a", 0)
    g.p("M34,14.5 Q39,10 42.5,14 Q38.5,17.5 34,14.5 Z", LEAF, 0.6)
    return g.text()


def cake(sw):
    g = _Pen(sw)
    g.p("M22.5,7.5 L25.5,7.5 L25.5,14 L22.5,14 Z", SKY, 0.6)
    g.p("M24,2.4 Q27,5.4 24,7.4 Q21,5.4 24,2.4 Z", SUN, 0.5)
    g.p("M6,20 L42,20 L42,40 Q24,45 6,40 Z", CREAM)
    g.p("M34,21 L42,20 L42,40 Q38,41.5 34,42 Z", "#f2dcb0", 0)
    g.p("M6,30 Q24,34 42,30 L42,34 Q24,38 6,34 Z", RED, 0.6)
    g.p("M5,19 C5,14 43,14 43,19 L43,23 Q41,28 39,23 Q36,26 33,23 Q29,30 26,23 Q20,27 17,23 "
        "Q12,28 10,23 Q7,26 5,23 Z", PINK)
    g.c(16, 14, 3.2, RED, 0.6)
    g.c(32, 14, 3.2, RED, 0.6)
    return g.text()


DISHES = [soda, burger, fries, hot_dog, pizza, salad, sushi, taco, pancakes, sundae,
          roast_chicken, spaghetti, cake]


def draw(index, x, y, size, outline):
    """Item index drawn with its 48-unit box scaled to size at (x, y), outline in room units."""
    k = size / 48
    return (f'<g transform="translate({f(x)} {f(y)}) scale({k:.5g})">'
            f'{DISHES[index](outline / k)}</g>')
