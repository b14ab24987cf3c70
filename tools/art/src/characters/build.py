#!/usr/bin/env python3
"""Writes every character SVG next to this script and the manifest
tools/art/manifest/characters.json. Run it after changing any drawing module, then
tools/art/build_sprites."""
import json
import math
import os
import sys

import angry_face
import bubble
import customers
import jumping_girl
import patience_bar
import waitress

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "lib"))
import manifest_kit  # noqa: E402
MANIFEST = os.path.join(HERE, "..", "..", "manifest", "characters.json")

WALK_FRAMES = 8
IDLE_FRAMES = 8


_write = manifest_kit.svg_writer(HERE, "characters")
_sprite = manifest_kit.sprite


def waitress_sprites():
    idle = [_write(f"camarera_parada_{i}.svg",
                   waitress.sprite(breath=0.5 - 0.5 * math.cos(2 * math.pi * i / IDLE_FRAMES)))
            for i in range(IDLE_FRAMES)]
    walk = [_write(f"camarera_izquierda_{i}.svg",
                   waitress.sprite(phase=2 * math.pi * i / WALK_FRAMES))
            for i in range(WALK_FRAMES)]
    down = [_write(f"camarera_izquierda_ojos_abajo_{i}.svg",
                   waitress.sprite(phase=2 * math.pi * i / WALK_FRAMES, look_down=True))
            for i in range(WALK_FRAMES)]
    size = (waitress.W, waitress.H)
    return [_sprite("camarera_parada", idle, size, waitress.ORIGIN, "none"),
            _sprite("camarera_izquierda", walk, size, waitress.ORIGIN, "none"),
            _sprite("camarera_izquierda_ojos_abajo", down, size, waitress.ORIGIN, "none")]


def customer_sprites():
    out = []
    for look in range(customers.LOOKS):
        frames = [_write(f"cliente_look{look}_{b}.svg", customers.sprite(look, blink=bool(b)))
                  for b in (0, 1)]
        out.append(_sprite(f"cliente_look{look}", frames, (customers.W, customers.H),
                           customers.ORIGIN, "rect"))
    return out


def seat_sprites():
    bar = [_write(f"barra_{i:02d}.svg", patience_bar.sprite(i)) for i in range(patience_bar.FRAMES)]
    return [
        _sprite("bocadillo", [_write("bocadillo.svg", bubble.sprite())],
                (bubble.W, bubble.H), bubble.ORIGIN, "rect"),
        _sprite("barra", bar, (patience_bar.W, patience_bar.H), patience_bar.ORIGIN, "none"),
        _sprite("cara_enfadada", [_write("cara_enfadada.svg", angry_face.sprite())],
                (angry_face.W, angry_face.H), angry_face.ORIGIN, "none"),
    ]


def finale_sprites():
    frames = [_write(f"final_chica_saltando_{i:02d}.svg", jumping_girl.sprite(i))
              for i in range(jumping_girl.FRAMES)]
    return [_sprite("final_chica_saltando", frames, (jumping_girl.W, jumping_girl.H),
                    jumping_girl.ORIGIN, "rect")]


def main():
    sprites = waitress_sprites() + customer_sprites() + seat_sprites() + finale_sprites()
    manifest_kit.write_manifest(MANIFEST, sprites)
    print(f"characters: {len(sprites)} sprites")


if __name__ == "__main__":
    main()
