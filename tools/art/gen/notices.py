#!/usr/bin/env python3
"""The small notices the game shows beyond its rules, as their own group (tools/art/src/notices,
tools/art/manifest/notices.json), so that they take a sheet of their own. Run
tools/art/build_sprites afterwards."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ART, "lib"))

import manifest_kit  # noqa: E402
from svgkit import RED_D, WHITE, doc, rect, text, text_width  # noqa: E402

# Progress is not being kept: a small red tag, quiet enough to leave on all game long, its words
# as tall as every other word a player reads (16 units of capital) and white on the darker red.
NOT_SAVING = "Progress is not being saved"
SIZE = 23
PAD_X, H, RIM = 14, 26, 1.5  # as slim as the words allow: it fits between the dishes and the plates


def not_saving():
    w = int(text_width(NOT_SAVING, SIZE)) + 2 * PAD_X + 4
    body = "".join([
        rect(RIM / 2, RIM / 2, w - RIM, H - RIM, RED_D, r=H / 2 - 1, sw=RIM),
        # The capitals and the descenders centred between the rims.
        text(w / 2, H / 2 + SIZE * 0.25, NOT_SAVING, SIZE, fill=WHITE, stroke=None),
    ])
    # Its origin is its top centre, where the game places it.
    return dict(name="notice_not_saving", size=[w, H], origin=[w // 2, 0], svg=doc(w, H, body))


def main():
    folder = os.path.join(ART, "src", "notices")
    os.makedirs(folder, exist_ok=True)
    write = manifest_kit.svg_writer(folder, "notices")
    sprites = []
    for s in [not_saving()]:
        frame = write(s["name"] + ".svg", s["svg"])
        sprites.append(manifest_kit.sprite(s["name"], [frame], s["size"], s["origin"], "none"))
    manifest_kit.write_manifest(os.path.join(ART, "manifest", "notices.json"), sprites)


if __name__ == "__main__":
    main()
