"""Composes pictures from the built sprite sheets (assets/sprites.json) by writing an SVG that
references the sheets and letting rsvg-convert render it. Used by the review tools."""
import json
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ASSETS = os.path.join(ROOT, "assets")


def load_sprites():
    with open(os.path.join(ASSETS, "sprites.json")) as f:
        return json.load(f)


def sheet_at_scale(sheet, scale):
    """A sheet named "sprites/N.png" is drawn at scale S from sprites/Sx/N.png."""
    folder, name = os.path.split(sheet)
    return os.path.join(folder, f"{scale}x", name)


class Canvas:
    """An SVG scene in room units; add() places sprite frames, raw() adds SVG markup."""

    def __init__(self, sprites, w, h, background="#404040"):
        self.data = sprites
        # Review pictures use the sharpest art there is.
        self.scale = max(sprites.get("scales", [1]))
        self.ppu = sprites.get("pixels_per_unit", 1) * self.scale
        self.w, self.h = w, h
        self.parts = [f'<rect width="{w}" height="{h}" fill="{background}"/>'] if background else []
        self.sheets = set()

    def has(self, name):
        return name in self.data["sprites"]

    def add(self, name, x, y, frame=0, xscale=1.0, yscale=1.0, angle=0.0, alpha=1.0):
        s = self.data["sprites"].get(name)
        if s is None:
            return False
        w, h = s["size"]
        ox, oy = s["origin"]
        n = len(s["frames"])
        fx, fy = s["frames"][frame % n]
        # The sheet holds the frame's cut only, at its place in the frame.
        cx, cy, cw, ch = s["cuts"][frame % n] if "cuts" in s else (0, 0, w, h)
        sheet = sheet_at_scale(s["sheet"], self.scale)
        self.sheets.add(sheet)
        sw, sh = _png_size(os.path.join(ASSETS, sheet))
        fx, fy = fx * self.scale, fy * self.scale
        u = self.ppu
        self.parts.append(
            f'<g transform="translate({x},{y}) rotate({-angle}) scale({xscale},{yscale}) '
            f'translate({-ox},{-oy})" opacity="{alpha}">'
            f'<svg x="{cx}" y="{cy}" width="{cw}" height="{ch}" viewBox="{fx / u} {fy / u} {cw} {ch}" '
            f'overflow="hidden"><image x="0" y="0" width="{sw / u}" height="{sh / u}" '
            f'href="{os.path.basename(sheet)}"/></svg></g>')
        return True

    def text(self, font, s, x, y, sep=-25):
        """Draws s with a sprite font the way the game does: each glyph's drawn part starts at the
        pen, which then advances by that part's width plus sep."""
        f = self.data["sprites"].get(font)
        if f is None:
            return
        glyphs = f["glyphs"]
        pen = x
        for ch in s:
            i = ord(ch) - 32
            if not 0 <= i < len(glyphs):
                continue
            left, right = glyphs[i]
            self.add(font, pen - left, y, frame=i)
            pen += (right - left) + sep

    def raw(self, markup):
        self.parts.append(markup)

    def render(self, out_path, scale=1.0):
        tmp = tempfile.mkdtemp(prefix="quenbalo_art_")
        try:
            for sheet in self.sheets:
                shutil.copy(os.path.join(ASSETS, sheet), tmp)
            svg = os.path.join(tmp, "scene.svg")
            with open(svg, "w") as fh:
                fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" '
                         f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{self.w}" '
                         f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                         + "\n".join(self.parts) + "</svg>")
            subprocess.run(["rsvg-convert", "-w", str(int(self.w * scale)), "-h",
                            str(int(self.h * scale)), "-o", out_path, svg], check=True)
        finally:
            shutil.rmtree(tmp)


_sizes = {}


def _png_size(path):
    if path not in _sizes:
        import sys
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import pngio
        _sizes[path] = pngio.size(path)
    return _sizes[path]


def esc(s):
    return str(s).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
