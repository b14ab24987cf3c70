"""The sixteen seated customers: head and shoulders above the table edge, facing the player.

Looks 0..8 are boys and men, 9..15 girls (the greeting and the farewell voices follow that split).
Frame 0 has the eyes open, frame 1 closed for the blink. The picture is near symmetric because the
game mirrors it at random.
"""
import math

from style import (BLUSH, CREAM, MINT, MINT_SHADE, OUTLINE, RED, RED_SHADE, SKY, SKY_SHADE, SUN,
                   SUN_SHADE, THIN, WHITE, WOOD, WOOD_SHADE, circle, doc, ellipse, line, path,
                   rrect)

W, H = 100, 92
ORIGIN = (50, 92)
LOOKS = 16
GIRLS = tuple(range(9, 16))

SKINS = {
    "peach": ("#ffd7b5", "#f0b088"),
    "fair": ("#ffe6d0", "#f3c3a2"),
    "tan": ("#eab287", "#cf8f62"),
    "olive": ("#d09a6a", "#b07a4c"),
    "brown": ("#a8693f", "#87502c"),
    "deep": ("#7b4a2d", "#5f371f"),
}
PURPLE, PURPLE_SHADE = "#a77be3", "#7e55bd"
PINK, PINK_SHADE = "#ff9ec6", "#e0709f"
ORANGE, ORANGE_SHADE = "#ff9f4a", "#e07624"
GREEN, GREEN_SHADE = "#8fd45c", "#62a83a"

# look: skin, hair style, hair colour, shirt (fill, shade), neckline detail, accessories
LOOK_TABLE = [
    ("peach", "short", "#6b3e26", (MINT, MINT_SHADE), "tee", ()),
    ("deep", "curly", "#2e211f", (SUN, SUN_SHADE), "hoodie", ("headphones",)),
    ("tan", "spiky", "#f2c14e", (SKY, SKY_SHADE), "tee", ("freckles",)),
    ("fair", "bald", "#c9c9d6", (CREAM, "#e8d4ab"), "collar", ("glasses_round", "moustache",
                                                                "bowtie")),
    ("peach", "cap", "#7a4a2a", (WHITE, "#dfe4ea"), "stripe", ()),
    ("olive", "sidepart", "#2b2230", (PURPLE, PURPLE_SHADE), "collar", ("glasses_square",)),
    ("fair", "messy", "#e0702c", (GREEN, GREEN_SHADE), "stripe", ("freckles",)),
    ("brown", "beanie", "#2b2230", (WOOD, WOOD_SHADE), "jacket", ("beard",)),
    ("peach", "bowl", "#2e2430", (RED, RED_SHADE), "star", ()),
    ("peach", "long", "#f5cf62", (PINK, PINK_SHADE), "tee", ("bow", "lashes")),
    ("deep", "puffs", "#3b2620", (SUN, SUN_SHADE), "tee", ("hoops", "lashes")),
    ("tan", "pigtails", "#2e2430", (SKY, SKY_SHADE), "collar", ("freckles", "lashes")),
    ("olive", "bob", "#5a3422", (MINT, MINT_SHADE), "tee", ("headband", "lashes")),
    ("fair", "bun", "#d9652b", (PURPLE, PURPLE_SHADE), "tee", ("glasses_round", "lashes")),
    ("brown", "braids", "#2b2230", (ORANGE, ORANGE_SHADE), "tee", ("flower", "lashes")),
    ("peach", "hime", "#ff80b8", (RED, RED_SHADE), "necklace", ("heartclip", "lashes")),
]

HX, HY, HRX, HRY = 50, 45, 26, 24.5  # face ellipse


def _shade(colour):
    """A darker tone for hair: mixes toward the outline colour."""
    c = int(colour[1:], 16)
    r, g, b = c >> 16, (c >> 8) & 255, c & 255
    o = (0x2b, 0x1d, 0x2e)
    mix = [round(v * 0.72 + w * 0.28) for v, w in zip((r, g, b), o)]
    return "#%02x%02x%02x" % tuple(mix)


def _lighten(colour, k=0.3):
    c = int(colour[1:], 16)
    r, g, b = c >> 16, (c >> 8) & 255, c & 255
    return "#%02x%02x%02x" % tuple(round(v + (255 - v) * k) for v in (r, g, b))


def _torso(shirt, detail, skin):
    fill, shade = shirt
    out = path("M10,100 C10,80 22,69 40,67 L60,67 C78,69 90,80 90,100 Z", fill)
    out += path("M70,72 C80,76 86,84 87,100 L74,100 C76,88 74,80 70,72 Z", shade, 0)
    neck = path("M43,60 L57,60 L57,70 C54,73 46,73 43,70 Z", skin[1])
    if detail == "hoodie":
        out += path("M28,73 C34,66 66,66 72,73 C66,80 34,80 28,73 Z", SUN_SHADE)
        out += neck
        out += line([(45, 76), (44, 88)], CREAM, 2.4) + line([(55, 76), (56, 88)], CREAM, 2.4)
        out += circle(44, 89, 1.8, CREAM, 1.4) + circle(56, 89, 1.8, CREAM, 1.4)
        return out
    if detail == "jacket":
        out += neck
        out += path("M40,67 L50,80 L60,67 Z", CREAM, THIN)
        out += path("M36,68 L46,84 L42,100 L28,100 C28,86 30,74 36,68 Z", WOOD_SHADE, THIN)
        out += path("M64,68 L54,84 L58,100 L72,100 C72,86 70,74 64,68 Z", WOOD_SHADE, THIN)
        return out
    out += neck
    if detail == "collar":
        out += path("M40,67 L50,76 L42,80 L35,70 Z", WHITE, THIN)
        out += path("M60,67 L50,76 L58,80 L65,70 Z", WHITE, THIN)
        out += circle(50, 84, 1.6, OUTLINE, 0) + circle(50, 92, 1.6, OUTLINE, 0)
    else:
        out += path("M41,67.5 Q50,76 59,67.5", "none", THIN)
    if detail == "stripe":
        stripe = RED if fill == WHITE else _lighten(fill, 0.55)
        out += path("M14,86 L86,86 L87,92 L13,92 Z", stripe, 0)
        out += line([(14, 86), (86, 86)], OUTLINE, 1.4) + line([(13, 92), (87, 92)], OUTLINE, 1.4)
    elif detail == "star":
        out += path(_star(50, 86, 7.5, 3.4), SUN, THIN)
    elif detail == "necklace":
        out += path("M40,69 Q50,80 60,69", "none", 0,
                    f' stroke="{WHITE}" stroke-width="1.8" stroke-dasharray="0.1 3.2" '
                    f'stroke-linecap="round"')
        out += path("M50,78 C47,74 43,77 50,83 C57,77 53,74 50,78 Z", SUN, 1.4)
    return out


def _star(cx, cy, r1, r2):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def _face(skin, blink, lashes):
    fill, shade = skin
    ears = ellipse(HX - HRX, 48, 5, 6.5, fill) + ellipse(HX + HRX, 48, 5, 6.5, fill)
    face = ellipse(HX, HY, HRX, HRY, fill)
    cheek_shade = path(f"M{HX + 14},{HY + 17} C{HX + 20},{HY + 13} {HX + 24},{HY + 6} "
                       f"{HX + 25},{HY}", "none", 0,
                       f' stroke="{shade}" stroke-width="3" stroke-linecap="round" opacity="0.7"')
    eyes = ""
    for ex in (HX - 10, HX + 10):
        if blink:
            eyes += path(f"M{ex - 4.5},48 Q{ex},52 {ex + 4.5},48", "none", 2.4)
        else:
            eyes += ellipse(ex, 48, 4, 5.6, OUTLINE, 0)
            eyes += circle(ex - 1.4, 45.8, 1.7, WHITE, 0)
            eyes += circle(ex + 1.5, 50.4, 0.8, WHITE, 0)
    if lashes:
        side = 6.5 if not blink else 6
        for ex, s in ((HX - 10, -1), (HX + 10, 1)):
            y0 = 45 if not blink else 48.5
            eyes += line([(ex + s * 3.5, y0), (ex + s * side, y0 - 2.5)], OUTLINE, 1.8)
    blush = (ellipse(HX - 15, 56, 4.2, 2.4, BLUSH, 0, ' opacity="0.7"') +
             ellipse(HX + 15, 56, 4.2, 2.4, BLUSH, 0, ' opacity="0.7"'))
    nose = path(f"M{HX - 1.5},53.5 Q{HX},55 {HX + 1.5},53.5", "none", 1.6)
    mouth = path(f"M{HX - 5},58.5 Q{HX},63.5 {HX + 5},58.5", "none", 2)
    return ears + face + cheek_shade + blush + eyes + nose + mouth


# ---- hair: (behind the head, over the head) -------------------------------------------------

def _hair(style, col):
    dark = _shade(col)
    light = _lighten(col, 0.35)
    shine = path("M33,24 C37,19 43,17 48,17", "none", 0,
                 f' stroke="{light}" stroke-width="3" stroke-linecap="round"')
    if style == "short":
        return "", path("M24,42 C20,20 35,13 50,13 C65,13 80,20 76,42 "
                        "C73,34 68,29 62,28 C55,32 45,32 38,28 C32,29 27,34 24,42 Z", col) + shine
    if style == "spiky":
        return "", path("M24,42 L21,27 L29,26 L28,13 L38,19 L43,5 L51,16 L60,6 L63,19 L73,13 "
                        "L71,26 L79,27 L76,42 C73,34 68,29 62,28 C55,32 45,32 38,28 "
                        "C32,29 27,34 24,42 Z", col) + shine
    if style == "curly":
        bumps = ""
        for x, y in ((26, 33), (30, 23), (39, 16), (50, 13), (61, 16), (70, 23), (74, 33)):
            bumps += circle(x, y, 8, col)
        cover = path("M27,40 C26,24 38,19 50,19 C62,19 74,24 73,40 C68,31 60,29 50,29 "
                     "C40,29 32,31 27,40 Z", col, 0)
        return "", bumps + cover
    if style == "bald":
        tufts = (path("M24,50 C19,44 21,33 28,31 C31,36 30,44 28,50 Z", col) +
                 path("M76,50 C81,44 79,33 72,31 C69,36 70,44 72,50 Z", col))
        scalp_shine = path("M38,25 C42,22 48,21 53,21", "none", 0,
                           f' stroke="{WHITE}" stroke-width="2.6" stroke-linecap="round" '
                           f'opacity="0.6"')
        return "", tufts + scalp_shine
    if style == "cap":
        peek = (path("M24,44 C22,38 24,34 28,34 L30,44 Z", col, THIN) +
                path("M76,44 C78,38 76,34 72,34 L70,44 Z", col, THIN))
        dome = path("M23,36 C22,14 36,9 50,9 C64,9 78,14 77,36 Z", RED)
        panel = path("M38,35 C37,20 43,12 50,12 C57,12 63,20 62,35 Z", WHITE, THIN)
        badge = circle(50, 25, 4.5, SUN, THIN)
        button = circle(50, 9, 2.6, RED_SHADE, THIN)
        brim = path("M18,38 Q50,27 82,38 L81,43 Q50,34 19,43 Z", RED_SHADE)
        return "", peek + dome + panel + badge + button + brim
    if style == "sidepart":
        return "", path("M24,44 C19,20 35,12 52,13 C67,13 81,21 76,44 C75,35 71,29 64,27 "
                        "C52,32 38,34 29,33 C26,36 25,40 24,44 Z", col) + \
            line([(62, 16), (64, 27)], dark, 1.6) + shine
    if style == "messy":
        return "", path("M24,43 C18,38 19,31 24,28 C21,20 28,15 34,16 C37,9 46,8 50,12 "
                        "C55,7 64,9 66,15 C73,14 80,21 76,28 C82,32 81,39 76,43 "
                        "C73,34 67,29 61,30 L57,25 L53,31 C48,31 44,30 40,27 L37,31 "
                        "C31,31 27,36 24,43 Z", col) + shine
    if style == "beanie":
        hat = path("M23,37 C21,13 36,7 50,7 C64,7 79,13 77,37 Z", MINT)
        ribs = "".join(line([(x, 12 + abs(x - 50) * 0.12), (x, 33)], MINT_SHADE, 1.6)
                       for x in (34, 42, 50, 58, 66))
        band = rrect(19, 29, 62, 11, 5.5, MINT_SHADE)
        pom = circle(50, 9, 6, CREAM)
        return "", pom + hat + ribs + band
    if style == "bowl":
        return "", path("M22,48 C17,12 83,12 78,48 L73,48 C73,40 72,37 70,35 L30,35 "
                        "C28,37 27,40 27,48 Z", col) + line([(40, 35), (41, 30)], dark, 1.4) + \
            line([(60, 35), (59, 30)], dark, 1.4) + shine
    if style == "long":
        back = path("M22,42 C20,14 80,14 78,42 L83,80 C76,87 68,86 64,80 L62,62 L38,62 L36,80 "
                    "C32,86 24,87 17,80 Z", col)
        front = path("M24,44 C20,18 36,13 50,13 C64,13 80,18 76,44 C72,34 66,28 58,26 "
                     "C50,32 40,33 32,32 C28,35 25,39 24,44 Z", col) + shine
        return back, front
    if style == "puffs":
        back = circle(22, 22, 15, col) + circle(78, 22, 15, col)
        back += path("M12,18 C14,12 18,10 22,10", "none", 0,
                     f' stroke="{light}" stroke-width="3" stroke-linecap="round"')
        front = path("M25,40 C23,22 36,16 50,16 C64,16 77,22 75,40 C71,31 62,27 50,27 "
                     "C38,27 29,31 25,40 Z", col)
        return back, front
    if style == "pigtails":
        back = ""
        for s in (-1, 1):
            x = 50 + s * 30
            back += path(f"M{50 + s * 22},36 C{x + s * 12},38 {x + s * 14},58 {x + s * 6},74 "
                         f"C{x + s * 2},66 {x - s * 2},54 {50 + s * 22},50 Z", col)
            back += circle(50 + s * 27, 40, 4.5, RED)
        front = path("M24,44 C20,18 36,13 50,13 C64,13 80,18 76,44 C74,34 66,27 52,26 "
                     "L50,30 L48,26 C34,27 26,34 24,44 Z", col) + shine
        return back, front
    if style == "bob":
        back = path("M20,58 C13,12 87,12 80,58 C77,65 70,64 67,60 L33,60 C30,64 23,65 20,58 Z", col)
        front = path("M23,50 C19,20 34,14 50,14 C66,14 81,20 77,50 C75,42 73,38 72,34 "
                     "L28,34 C27,38 25,42 23,50 Z", col)
        front += line([(38, 34), (38, 30)], dark, 1.4) + line([(50, 34), (50, 30)], dark, 1.4) + \
            line([(62, 34), (62, 30)], dark, 1.4)
        return back, front
    if style == "bun":
        back = circle(50, 13.5, 10.5, col) + path("M44,9.5 C46,6.5 50,5.5 53,6.5", "none", 0,
                                              f' stroke="{light}" stroke-width="2.6" '
                                              f'stroke-linecap="round"')
        front = path("M24,42 C21,22 35,17 50,17 C65,17 79,22 76,42 C72,33 64,27 54,26 "
                     "C46,27 38,29 32,32 C28,35 25,38 24,42 Z", col)
        front += path("M38,20 Q45,23 48,27", "none", 1.4) + path("M62,20 Q56,23 54,26", "none",
                                                                 1.4)
        return back, front
    if style == "braids":
        back = path("M22,44 C20,14 80,14 78,44 L76,62 L24,62 Z", col)
        front = path("M24,44 C20,18 36,13 50,13 C64,13 80,18 76,44 C73,35 64,28 51,27 "
                     "L50,30 L49,27 C36,28 27,35 24,44 Z", col) + shine
        braids = ""
        for s in (-1, 1):
            for k in range(4):
                braids += ellipse(50 + s * 25, 58 + k * 8, 5.5, 5, col)
            braids += rrect(50 + s * 25 - 3.5, 88, 7, 4, 2, SUN, THIN)
        return back, front + braids
    if style == "hime":
        back = path("M21,40 C19,12 81,12 79,40 L82,84 L64,84 L62,62 L38,62 L36,84 L18,84 Z", col)
        front = path("M24,46 C20,17 36,12 50,12 C64,12 80,17 76,46 L73,46 L72,34 L28,34 L27,46 Z",
                     col) + shine
        locks = path("M24,44 L23,66 L30,66 L29,44 Z", col) + path("M76,44 L77,66 L70,66 L71,44 Z",
                                                               col)
        return back, front + locks
    raise ValueError(style)


def _accessories(items, skin):
    out = ""
    for a in items:
        if a == "freckles":
            for x, y in ((34, 53), (37, 55.5), (31, 55.5), (66, 53), (63, 55.5), (69, 55.5)):
                out += circle(x, y, 0.9, skin[1] if skin[0] != "#ffd7b5" else "#c9784e", 0)
        elif a in ("glasses_round", "glasses_square"):
            for ex in (40, 60):
                if a == "glasses_round":
                    out += circle(ex, 48, 8, WHITE, 2.2, ' fill-opacity="0.25"')
                else:
                    out += rrect(ex - 8.5, 42, 17, 12, 3, WHITE, 2.2, ' fill-opacity="0.25"')
            out += line([(48, 47), (52, 47)], OUTLINE, 2.2)
        elif a == "moustache":
            out += path("M50,56.5 C46,53 38,54 37,59 C41,58 45,59 50,58 C55,59 59,58 63,59 "
                        "C62,54 54,53 50,56.5 Z", "#c9c9d6", THIN)
        elif a == "beard":
            out += path("M25,48 C26,62 36,71 50,71 C64,71 74,62 75,48 C72,54 68,58 62,58 "
                        "C56,56 44,56 38,58 C32,58 28,54 25,48 Z", "#2b2230", THIN)
            out += path("M44.5,61 Q50,65 55.5,61", "none", 0,
                        f' stroke="{RED_SHADE}" stroke-width="2.2" stroke-linecap="round"')
        elif a == "bowtie":
            out += path("M50,70 L41,65 L41,75 Z", RED) + path("M50,70 L59,65 L59,75 Z", RED)
            out += circle(50, 70, 2.6, RED_SHADE, THIN)
        elif a == "headphones":
            out += path("M22,42 C20,10 80,10 78,42", "none", 0,
                        f' stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"')
            out += path("M22,42 C20,10 80,10 78,42", "none", 0,
                        f' stroke="{RED}" stroke-width="4" stroke-linecap="round"')
            out += rrect(15, 38, 12, 18, 5, RED) + rrect(73, 38, 12, 18, 5, RED)
        elif a == "bow":
            out += path("M50,15 L36,7 L37,23 Z", RED) + path("M50,15 L64,7 L63,23 Z", RED)
            out += circle(50, 15, 3.4, RED_SHADE, THIN)
        elif a == "hoops":
            out += circle(24, 58, 4.2, "none", 0, f' stroke="{OUTLINE}" stroke-width="4.4"')
            out += circle(24, 58, 4.2, "none", 0, f' stroke="{SUN}" stroke-width="2"')
            out += circle(76, 58, 4.2, "none", 0, f' stroke="{OUTLINE}" stroke-width="4.4"')
            out += circle(76, 58, 4.2, "none", 0, f' stroke="{SUN}" stroke-width="2"')
        elif a == "headband":
            out += path("M23,38 C24,15 76,15 77,38", "none", 0,
                        f' stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"')
            out += path("M23,38 C24,15 76,15 77,38", "none", 0,
                        f' stroke="{RED}" stroke-width="3.6" stroke-linecap="round"')
        elif a == "flower":
            for k in range(5):
                ang = k * 2 * math.pi / 5
                out += circle(68 + 4.2 * math.cos(ang), 24 + 4.2 * math.sin(ang), 3.6, SUN, THIN)
            out += circle(68, 24, 2.6, ORANGE, THIN)
        elif a == "heartclip":
            out += path("M68,22 C65,17 59,20 64,26 L68,30 L72,26 C77,20 71,17 68,22 Z", SUN, THIN)
    return out


def figure(look, blink=False):
    skin_name, style, hair_col, shirt, detail, acc = LOOK_TABLE[look]
    skin = SKINS[skin_name]
    back, front = _hair(style, hair_col)
    lashes = "lashes" in acc
    if style in ("long", "hime"):
        # long hair falls over the shoulders but stays behind the neck and face
        body = _torso(shirt, detail, skin) + back
    else:
        body = back + _torso(shirt, detail, skin)
    return body + _face(skin, blink, lashes) + front + _accessories(acc, skin)


def sprite(look, blink=False):
    return doc(W, H, figure(look, blink))
