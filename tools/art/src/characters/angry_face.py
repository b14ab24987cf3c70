"""The angry face that rises over a wrongly served customer (the game grows it from 0.5 to 1.5)."""
from style import OUTLINE, RED, RED_SHADE, WHITE, circle, doc, line, path

W, H = 44, 44
ORIGIN = (22, 22)
VEIN = "#8e1f2e"


def sprite():
    face = circle(22, 23, 18.5, RED)
    shade = path("M34,12 C40,20 39,32 31,38 C36,30 37,20 34,12 Z", RED_SHADE, 0)
    glint = path("M10,18 Q12,11 19,8.5", "none", 0,
                 f' stroke="{WHITE}" stroke-width="2.4" stroke-linecap="round" opacity="0.55"')
    brows = line([(10, 16), (19, 20)], OUTLINE, 3.2) + line([(34, 16), (25, 20)], OUTLINE, 3.2)
    eyes = circle(16, 23.5, 2.8, OUTLINE, 0) + circle(28, 23.5, 2.8, OUTLINE, 0)
    mouth = path("M14,34 Q22,27 30,34 Q22,31.5 14,34 Z", OUTLINE, 2.4)
    vein = ""
    for d in ("M32,5 Q33,9 37,9", "M40,11 Q36,11 35,15", "M30,13 Q31,9 27,8"):
        vein += path(d, "none", 0, f' stroke="{OUTLINE}" stroke-width="4.4" stroke-linecap="round"')
        vein += path(d, "none", 0, f' stroke="{VEIN}" stroke-width="2" stroke-linecap="round"')
    return doc(W, H, face + shade + glint + brows + eyes + mouth + vein)
