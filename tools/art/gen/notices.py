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
from svgkit import OUT, RED, RED_D, WHITE, doc, rect, shadow_text, text_width  # noqa: E402

# Progress is not being kept: a small red tag, quiet enough to leave on all game long.
NOT_SAVING = "progress is not being saved"
SIZE = 11
PAD_X, H = 10, 22


def not_saving():
    w = int(text_width(NOT_SAVING, SIZE)) + 2 * PAD_X + 6
    body = "".join([
        rect(1.5, 1.5, w - 3, H - 3, RED, r=9, sw=2),
        rect(1.5, H - 7, w - 3, 5.5, RED_D, r=4, stroke=None, extra='opacity="0.6"'),
        rect(1.5, 1.5, w - 3, H - 3, "none", r=9, stroke=OUT, sw=2),
        shadow_text(w / 2, H / 2 + SIZE * 0.36, NOT_SAVING, SIZE, fill=WHITE, sw=SIZE * 0.22),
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
