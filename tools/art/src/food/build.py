#!/usr/bin/env python3
"""Writes every food and money SVG next to this script and the manifest
tools/art/manifest/food.json. Run it after changing any drawing module, then
tools/art/build_sprites.

The palette and SVG helpers are the ones of the character pictures (../characters/style.py)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "lib"))
import manifest_kit  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "characters"))

import buy_buttons  # noqa: E402
import cards  # noqa: E402
import dishes  # noqa: E402
import icons  # noqa: E402
import money  # noqa: E402
import stations  # noqa: E402

MANIFEST = os.path.join(HERE, "..", "..", "manifest", "food.json")
DISH_COUNT = 12
FIRST_CARD = 4


_write = manifest_kit.svg_writer(HERE, "food")
_sprite = manifest_kit.sprite


def icon_sprites():
    frames = [_write(f"iconos_comida_{i:02d}.svg", icons.sprite(i))
              for i in range(len(dishes.DISHES))]
    return [_sprite("iconos_comida", frames, (icons.SIZE, icons.SIZE), icons.ORIGIN, "none")]


def station_sprites():
    out = []
    size = (stations.W, stations.H)
    for d in range(1, DISH_COUNT + 1):
        frames = [_write(f"comida{d}_{k}.svg", stations.station(d, 3 - k)) for k in range(3)]
        out.append(dict(_sprite(f"comida{d}", frames, size, stations.ORIGIN, "rect"),
                        box=stations.BOX))
    marker = [_write(f"comida_parpa_{k}.svg", stations.empty_marker(k)) for k in range(2)]
    for d in range(1, DISH_COUNT + 1):
        out.append(_sprite(f"comida{d}_parpa", marker, size, stations.ORIGIN, "none"))
    return out


def card_sprites():
    return [_sprite(f"recipe{d}", [_write(f"recipe{d}.svg", cards.sprite(d))],
                    (cards.W, cards.H), cards.ORIGIN, "none")
            for d in range(FIRST_CARD, DISH_COUNT + 1)]


def shop_sprites():
    out = [_sprite(f"comprar_comida{d}", [_write(f"comprar_comida{d}.svg", buy_buttons.sprite(d))],
                   (buy_buttons.W, buy_buttons.H), buy_buttons.ORIGIN, "rect")
           for d in range(1, DISH_COUNT + 1)]
    badge = [_write(f"cantidad_comida_{n}.svg", buy_buttons.badge(n)) for n in range(4)]
    out.append(_sprite("cantidad_comida", badge, (buy_buttons.BADGE, buy_buttons.BADGE),
                       buy_buttons.BADGE_ORIGIN, "none"))
    return out


def money_sprites():
    coin = [_write(f"monedas_{k}.svg", money.coin(k)) for k in range(money.COIN_FRAMES)]
    return [
        _sprite("dinero", [_write("dinero.svg", money.note())], (money.NOTE_W, money.NOTE_H),
                money.NOTE_ORIGIN, "rect"),
        _sprite("monedas", coin, (money.COIN, money.COIN), money.COIN_ORIGIN, "none"),
        _sprite("billete_claro", [_write("billete_claro.svg", money.pale_note())],
                (money.PALE_W, money.PALE_H), money.PALE_ORIGIN, "none"),
    ]


def main():
    sprites = (icon_sprites() + station_sprites() + card_sprites() + shop_sprites() +
               money_sprites())
    manifest_kit.write_manifest(MANIFEST, sprites)
    print(f"food: {len(sprites)} sprites")


if __name__ == "__main__":
    main()
