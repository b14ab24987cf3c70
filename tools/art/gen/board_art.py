"""The online score board's part of the best-runs panel: the tab that turns the panel to its
online side, that side's three boxes, the sharing switch and the words of the names a player can
pick. Geometry is shared with src/trophies/online_layout.hpp: change both together."""
from svgkit import *  # noqa: F401,F403
from trophies import PLUM, SIDE_BOXES, SIDE_W

# The names' words, in src/board/share_names.hpp's order: the first words, then the second.
NAME_FIRST = ["Sunny", "Swift", "Happy", "Lucky", "Brave", "Jolly", "Merry", "Quick",
              "Cosy", "Zesty", "Spicy", "Sweet", "Crispy", "Fizzy", "Minty", "Tasty"]
NAME_SECOND = ["Otter", "Panda", "Tiger", "Koala", "Robin", "Finch", "Bunny", "Kitty",
               "Puffin", "Lemur", "Gecko", "Moose", "Llama", "Badger", "Bison", "Heron"]
TAB_W, TAB_H = 150, 46
SWITCH_W, SWITCH_H = 222, 42
WORD_W, WORD_H = 96, 30
# Short enough to stand 16 units tall in a box.
SIDE_CAPTIONS = ["SHARE MY SCORES", "NAME (TAP: NEW)", "BEST OF LAST DAY"]
SIDE_H = SIDE_BOXES[-1][0] + SIDE_BOXES[-1][1] - SIDE_BOXES[0][0]


def tab(label, fill):
    p = [rect(3, 6, TAB_W - 5, TAB_H - 8, OUT, r=18, stroke=None, extra='opacity="0.3"'),
         rect(1.5, 1.5, TAB_W - 5, TAB_H - 8, fill, r=18),
         rect(14, 6, TAB_W - 32, 4, WHITE, r=2, stroke=None, extra='opacity="0.5"'),
         text(TAB_W / 2 - 2, TAB_H / 2 + 5, label, 22)]
    return doc(TAB_W, TAB_H, "".join(p))


def side():
    """Covers the panel's three side boxes with the online ones, each with its well."""
    top0 = SIDE_BOXES[0][0]
    p = [rect(0, 0, SIDE_W, SIDE_H, CREAM, stroke=None)]
    for (top, height, _), caption in zip(SIDE_BOXES, SIDE_CAPTIONS):
        y = top - top0
        p.append(rect(1.5, y + 1.5, SIDE_W - 3, height - 3, "#fffaf0", r=14, stroke=SUN_D, sw=2.5))
        p.append(text(SIDE_W / 2, y + 26, caption, 22, fill=PLUM, stroke=None))
        p.append(rect(12, y + 34, SIDE_W - 24, 40, PLUM, r=10, stroke=None, extra='opacity="0.85"'))
    return doc(SIDE_W, SIDE_H, "".join(p))


def switch(on):
    label = "SHARING: ON" if on else "SHARING: OFF"
    fill = MINT if on else CHROME_D
    p = [rect(1.5, 1.5, SWITCH_W - 3, SWITCH_H - 3, fill, r=12),
         rect(12, 5, SWITCH_W - 24, 4, WHITE, r=2, stroke=None, extra='opacity="0.5"'),
         text(SWITCH_W / 2, SWITCH_H / 2 + 7, label, 22, fill=OUT, stroke=None)]
    return doc(SWITCH_W, SWITCH_H, "".join(p))


def word(s):
    """A name's word, white on the panel's dark wells like the number font."""
    return doc(WORD_W, WORD_H, shadow_text(WORD_W / 2, WORD_H / 2 + 8, s, 22))


def sprites():
    return [
        dict(name="board_tab", group="trophies", size=[TAB_W, TAB_H], origin=[0, 0], shape="none",
             frames=[tab("ONLINE", SKY), tab("RECORDS", SUN)]),
        dict(name="board_side", group="trophies", size=[SIDE_W, SIDE_H], origin=[0, 0],
             shape="none", frames=[side()]),
        dict(name="board_switch", group="trophies", size=[SWITCH_W, SWITCH_H],
             origin=[SWITCH_W // 2, SWITCH_H // 2], shape="none",
             frames=[switch(False), switch(True)]),
        dict(name="board_name_word", group="trophies", size=[WORD_W, WORD_H],
             origin=[WORD_W // 2, WORD_H // 2], shape="none",
             frames=[word(s) for s in NAME_FIRST + NAME_SECOND]),
    ]
