#!/usr/bin/env python3
"""Checks a screenshot of the real window against the state dump of the same step.

usage: screenshot_check.py SHOT.png TRACE.jsonl STEP ASSET_DIR

The screenshot is at the art scale the window used (1 or 2 pixels per room unit). Where nothing but
the room's backdrop is drawn, its pixels must be the backdrop's own; under
every other visible entity's tap shape the picture must show something that is
neither the black behind the room nor the plain backdrop.
Pictures are read through SDL2_image.
"""

import ctypes
import ctypes.util
import json
import math
import sys
from pathlib import Path

ROOM_W, ROOM_H = 854, 480
RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: R, G, B, A bytes in memory


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                ("w", ctypes.c_int), ("h", ctypes.c_int), ("pitch", ctypes.c_int),
                ("pixels", ctypes.c_void_p)]


def library(name, fallback):
    return ctypes.CDLL(ctypes.util.find_library(name) or fallback)


sdl = library("SDL2-2.0", "libSDL2-2.0.so.0")
image = library("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
image.IMG_Load.restype = ctypes.POINTER(Surface)
image.IMG_Load.argtypes = [ctypes.c_char_p]
sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(Surface)
sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(Surface), ctypes.c_uint32, ctypes.c_uint32]
sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
sdl.SDL_GetError.restype = ctypes.c_char_p


class Picture:
    def __init__(self, path):
        loaded = image.IMG_Load(str(path).encode())
        if not loaded:
            sys.exit(f"screenshot check: cannot read {path}: {sdl.SDL_GetError().decode()}")
        rgba = sdl.SDL_ConvertSurfaceFormat(loaded, RGBA32, 0)
        sdl.SDL_FreeSurface(loaded)
        s = rgba.contents
        self.w, self.h, self.pitch = s.w, s.h, s.pitch
        self.data = ctypes.string_at(s.pixels, s.pitch * s.h)
        sdl.SDL_FreeSurface(rgba)

    def at(self, x, y):
        i = y * self.pitch + x * 4
        return tuple(self.data[i:i + 4])


def fail(message):
    print(f"screenshot check: FAIL: {message}")
    sys.exit(1)


def drawn_box(e, info):
    """The room-unit box an entity's frame may cover, rotation included."""
    w, h = info["size"]
    ox, oy = info["origin"]
    xs, ys = e["xscale"], e["yscale"]
    corners = [((u - ox) * xs, (v - oy) * ys) for u in (0, w) for v in (0, h)]
    a = math.radians(e["angle"])
    pts = [(e["x"] + dx * math.cos(a) + dy * math.sin(a),
            e["y"] - dx * math.sin(a) + dy * math.cos(a)) for dx, dy in corners]
    return (min(p[0] for p in pts) - 1, min(p[1] for p in pts) - 1,
            max(p[0] for p in pts) + 1, max(p[1] for p in pts) + 1)


def main():
    shot_path, trace_path, step, asset_dir = sys.argv[1], sys.argv[2], int(sys.argv[3]), Path(sys.argv[4])
    sprites = json.loads((asset_dir / "sprites.json").read_text())["sprites"]
    dump = None
    for line in Path(trace_path).read_text().splitlines():
        event = json.loads(line)
        if event.get("event") == "state" and event.get("step") == step:
            dump = event
    if dump is None:
        fail(f"no state dump at step {step} in {trace_path}")

    shot = Picture(shot_path)
    PPU = shot.w // ROOM_W
    if PPU not in (1, 2) or (shot.w, shot.h) != (ROOM_W * PPU, ROOM_H * PPU):
        fail(f"screenshot is {shot.w}x{shot.h}, not the room at 1 or 2 pixels per unit")
    black = sum(1 for y in range(0, shot.h, 8) for x in range(0, shot.w, 8)
                if shot.at(x, y)[:3] == (0, 0, 0))
    if black > (shot.w // 8) * (shot.h // 8) // 2:
        fail("the screenshot is mostly black")

    shown = [e for e in dump["entities"]
             if e["visible"] and e["active"] and e["sprite"] in sprites and e["alpha"] > 0
             and e["xscale"] != 0 and e["yscale"] != 0]

    def is_backdrop(e):
        info = sprites[e["sprite"]]
        return (info["size"] == [ROOM_W, ROOM_H] and info["origin"] == [0, 0] and e["x"] == 0
                and e["y"] == 0 and e["xscale"] == 1 and e["yscale"] == 1 and e["angle"] == 0
                and e["alpha"] == 1)

    backdrops = [e for e in shown if is_backdrop(e)]
    if not backdrops:
        fail("no backdrop covers the room at that step")
    backdrop = max(backdrops, key=lambda e: e["depth"])  # drawn first
    info = sprites[backdrop["sprite"]]
    frames = info["frames"]
    fx, fy = frames[int(math.floor(backdrop["frame"])) % len(frames)]
    fx, fy = fx * PPU, fy * PPU  # frames are given in room units
    folder, name = info["sheet"].rsplit("/", 1)
    sheet = Picture(asset_dir / folder / f"{PPU}x" / name)
    others = [drawn_box(e, sprites[e["sprite"]]) for e in shown if e is not backdrop]

    def backdrop_at(x, y):
        r, g, b, a = sheet.at(fx + x, fy + y)
        return (r * a // 255, g * a // 255, b * a // 255)  # over black

    def close(p, q, tolerance=10):
        return all(abs(u - v) <= tolerance for u, v in zip(p, q))

    compared = matched = 0
    for y in range(1, shot.h - 1, 7):
        for x in range(1, shot.w - 1, 7):
            ux, uy = x / PPU, y / PPU
            if any(l <= ux <= r and t <= uy <= b for l, t, r, b in others):
                continue
            compared += 1
            matched += close(shot.at(x, y)[:3], backdrop_at(x, y))
    if compared < 500:
        fail(f"only {compared} points show the bare backdrop; pick another step")
    if matched < compared * 0.98:
        fail(f"the backdrop {backdrop['sprite']} differs at {compared - matched} of {compared} points")

    checked = 0
    for e in shown:
        if e is backdrop or e["bbox"] is None or e["alpha"] < 0.5:
            continue
        l, t, r, b = e["bbox"]
        xs = range(max(0, int(l * PPU)), min(shot.w, int(r * PPU)), 3)
        ys = range(max(0, int(t * PPU)), min(shot.h, int(b * PPU)), 3)
        points = [(x, y) for y in ys for x in xs]
        if not points:
            continue
        dark = sum(1 for x, y in points if shot.at(x, y)[:3] == (0, 0, 0))
        plain = sum(1 for x, y in points if close(shot.at(x, y)[:3], backdrop_at(x, y), 4))
        if dark > len(points) * 0.5:
            fail(f"{e['kind']} at {e['bbox']} shows as black")
        if plain > len(points) * 0.8:
            fail(f"{e['kind']} at {e['bbox']} is not drawn: the backdrop shows there")
        checked += 1
    if checked == 0:
        fail("no entity with a tap shape was on screen")
    print(f"screenshot check: backdrop {backdrop['sprite']} matches at {matched}/{compared} points, "
          f"{checked} tappable entities drawn where the dump puts them")


main()
